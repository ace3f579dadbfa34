import { describe, expect, it } from 'vitest';
import { afterFirstScreen } from './afterFirstScreen';

describe('afterFirstScreen', () => {
  it('runs the work once the screen is shown, and never runs work cancelled before then', async () => {
    const ran: string[] = [];
    const cancel = afterFirstScreen(() => ran.push('cancelled'));
    const kept = new Promise<void>((done) => afterFirstScreen(() => (ran.push('kept'), done())));
    cancel();
    await kept;
    // Both were queued alike: the cancelled one would have run before the kept one.
    expect(ran).toEqual(['kept']);
  });
});
