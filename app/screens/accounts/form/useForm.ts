import { useState, type ChangeEvent } from 'react';
import { formErrors, shownErrors, type FormRules, type ValidationKey } from './fieldRules';

export interface FormOptions {
  /** Fields count as touched once they lose focus, not only after a submit attempt. */
  touchOnBlur?: boolean;
}

/** What a field needs to show its value and its error and to report changes. */
export interface FieldBinding {
  name: string;
  value: string;
  error?: ValidationKey;
  onChange: (event: ChangeEvent<HTMLInputElement>) => void;
  onBlur?: () => void;
}

/** The typed values of a form, its rules checked on every change, and when errors show. */
export function useForm<Field extends string>(rules: FormRules<Field>, { touchOnBlur = false }: FormOptions = {}) {
  const [values, setValues] = useState(
    () => Object.fromEntries(Object.keys(rules).map((field) => [field, ''])) as Record<Field, string>,
  );
  const [touched, setTouched] = useState<ReadonlySet<Field>>(() => new Set());
  const [submitted, setSubmitted] = useState(false);

  const errors = formErrors(values, rules);
  const shown = shownErrors(errors, touched, submitted);

  const field = (name: Field): FieldBinding => ({
    name,
    value: values[name],
    error: shown[name],
    onChange: (event) => {
      const { value } = event.target;
      setValues((old) => ({ ...old, [name]: value }));
    },
    onBlur: touchOnBlur ? () => setTouched((old) => new Set(old).add(name)) : undefined,
  });

  /** Every field counts as touched from now on; the values go on only when no rule is broken. */
  const submit = (send: (values: Record<Field, string>) => void) => {
    setSubmitted(true);
    if (Object.keys(errors).length === 0) send(values);
  };

  return { values, field, submit };
}
