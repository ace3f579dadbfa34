import {
  COUNTDOWN_AFTER_RESEND,
  COUNTDOWN_ON_ENTRY,
  countdownText,
  tickCountdown,
  type ResendCountdown,
} from './resendCountdown';

function after(ticks: number, start: ResendCountdown): ResendCountdown {
  let countdown = start;
  for (let tick = 0; tick < ticks; tick += 1) countdown = tickCountdown(countdown);
  return countdown;
}

describe('resend countdown', () => {
  test.each([
    { start: 'entry', ticks: 0, text: '00:00', available: false },
    { start: 'entry', ticks: 1, text: '', available: true },
    { start: 'entry', ticks: 5, text: '', available: true },
    { start: 'resend', ticks: 0, text: '01:00', available: false },
    { start: 'resend', ticks: 1, text: '00:59', available: false },
    { start: 'resend', ticks: 50, text: '00:10', available: false },
    { start: 'resend', ticks: 59, text: '00:01', available: false },
    { start: 'resend', ticks: 60, text: '00:00', available: false },
    { start: 'resend', ticks: 61, text: '', available: true },
  ] as const)('$ticks ticks after $start: "$text", resending $available', ({ start, ticks, text, available }) => {
    const countdown = after(ticks, start === 'entry' ? COUNTDOWN_ON_ENTRY : COUNTDOWN_AFTER_RESEND);
    expect(countdownText(countdown)).toBe(text);
    expect(countdown.available).toBe(available);
  });

  test.each([
    [600, '10:00'],
    [125, '02:05'],
    [9, '00:09'],
  ])('%i seconds read %s', (seconds, text) => {
    expect(countdownText({ seconds, available: false })).toBe(text);
  });
});
