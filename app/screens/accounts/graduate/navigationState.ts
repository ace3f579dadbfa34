import { useLocation } from 'react-router-dom';

/** What the confirmation and new-password screens are given: the e-mail the code was sent to. */
export interface EmailState {
  email: string;
}

export function confirmationState(email: string): EmailState {
  return { email };
}

/** The e-mail of the navigation that opened the screen; empty when it was opened without one. */
export function useGivenEmail(): string {
  const state: unknown = useLocation().state;
  return typeof state === 'object' && state !== null && typeof (state as Partial<EmailState>).email === 'string'
    ? (state as EmailState).email
    : '';
}
