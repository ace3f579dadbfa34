import type { FormEvent, ReactNode } from 'react';

/** A form whose Enter key and submit button both run `onSubmit`; the browser's own checks stay off. */
export function FormBody({ onSubmit, children }: { onSubmit: () => void; children?: ReactNode }) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form noValidate onSubmit={submit}>
      {children}
    </form>
  );
}
