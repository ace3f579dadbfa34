import type { TranslationKey } from '../../../i18n';

/**
 * One label of 1 to 63 letters, digits or hyphens, neither starting nor ending with a hyphen.
 * Letters are the unaccented Latin ones only.
 */
const LABEL = '[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?';
const LOCAL_PART = "[A-Za-z0-9`.!#$%&'*+/=?^_{|}~-]+";

export const EMAIL_PATTERN = new RegExp(`^${LOCAL_PART}@${LABEL}(?:\\.${LABEL})*$`);

/** A rule of a field; `equals` names the field whose value this one must repeat. */
export type FieldRule = 'required' | 'email' | 'min8' | { equals: string };

export type ValidationKey = Extract<TranslationKey, `validation.${string}`>;

/** The message of the rule a value breaks, or undefined when it keeps it. */
function check(rule: FieldRule, value: string, values: Readonly<Record<string, string>>): ValidationKey | undefined {
  if (rule === 'required') return value === '' ? 'validation.empty' : undefined;
  // An empty value is the required rule's business, not this one's.
  if (rule === 'email') return value === '' || EMAIL_PATTERN.test(value) ? undefined : 'validation.email';
  if (rule === 'min8') return Array.from(value).length >= 8 ? undefined : 'validation.min8';
  return value === (values[rule.equals] ?? '') ? undefined : 'validation.passwordMismatch';
}

/** The message of the first rule in the list that the value breaks. */
export function fieldError(
  value: string,
  rules: readonly FieldRule[],
  values: Readonly<Record<string, string>>,
): ValidationKey | undefined {
  for (const rule of rules) {
    const error = check(rule, value, values);
    if (error) return error;
  }
  return undefined;
}

export type FormRules<Field extends string> = Readonly<Record<Field, readonly FieldRule[]>>;

/** Every field's current error, whether shown yet or not. */
export function formErrors<Field extends string>(
  values: Readonly<Record<Field, string>>,
  rules: FormRules<Field>,
): Partial<Record<Field, ValidationKey>> {
  const errors: Partial<Record<Field, ValidationKey>> = {};
  for (const field of Object.keys(rules) as Field[]) {
    const error = fieldError(values[field], rules[field], values);
    if (error) errors[field] = error;
  }
  return errors;
}

/**
 * Which errors show: every field's after a submit attempt, before that only those of fields that
 * were left (on forms whose fields count as touched on losing focus).
 */
export function shownErrors<Field extends string>(
  errors: Partial<Record<Field, ValidationKey>>,
  touched: ReadonlySet<Field>,
  submitted: boolean,
): Partial<Record<Field, ValidationKey>> {
  if (submitted) return errors;
  const shown: Partial<Record<Field, ValidationKey>> = {};
  for (const field of touched) if (errors[field]) shown[field] = errors[field];
  return shown;
}
