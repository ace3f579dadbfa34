/** Seconds until the activation code may be sent again; after a resend it restarts here. */
export const RESEND_WAIT_SECONDS = 60;

export interface ResendCountdown {
  seconds: number;
  available: boolean;
}

/** On entry the wait is already over, but the link works only from the first tick on. */
export const COUNTDOWN_ON_ENTRY: ResendCountdown = { seconds: 0, available: false };

export const COUNTDOWN_AFTER_RESEND: ResendCountdown = { seconds: RESEND_WAIT_SECONDS, available: false };

/** One second passes: the count goes down, and one tick after reaching zero resending opens. */
export function tickCountdown(countdown: ResendCountdown): ResendCountdown {
  if (countdown.seconds > 0) return { ...countdown, seconds: countdown.seconds - 1 };
  return countdown.available ? countdown : { seconds: 0, available: true };
}

/** "mm:ss", or nothing once resending is open again. */
export function countdownText({ seconds, available }: ResendCountdown): string {
  if (available && seconds === 0) return '';
  const two = (value: number) => String(value).padStart(2, '0');
  return `${two(Math.floor(seconds / 60))}:${two(seconds % 60)}`;
}
