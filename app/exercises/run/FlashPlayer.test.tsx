import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { fakeCentre } from '../../api/accounts/testing/fakeCentre';
import en from '../../i18n/catalogues/en-us.json';
import type { RootState } from '../../store';
import { renderWithProviders } from '../../test/render';
import { PROGRAMS } from '../catalogue/programs';
import { localDateKey } from '../statistics';
import { FlashPlayer } from './FlashPlayer';

// The countdown and the flasher end when the test says: their timing has tests of its own.
vi.mock('./Countdown', () => ({
  Countdown: ({ onFinish }: { onFinish(): void }) => <button onClick={onFinish}>countdown over</button>,
}));
vi.mock('./NumberFlasher', () => ({
  NumberFlasher: ({ numbers, onFinish }: { numbers: readonly bigint[]; onFinish(): void }) => (
    <button onClick={onFinish} data-numbers={numbers.join(' ')}>
      numbers shown
    </button>
  ),
}));

const additionProgram = PROGRAMS.find((program) => program.programKey === 'addition')!;

async function runOnce(answer: (sum: bigint) => string) {
  await userEvent.click(await screen.findByRole('button', { name: 'countdown over' }));
  const flasher = screen.getByRole('button', { name: 'numbers shown' });
  const sum = flasher.dataset.numbers!.split(' ').reduce((total, number) => total + BigInt(number), 0n);
  await userEvent.click(flasher);
  await userEvent.type(screen.getByLabelText(en.result.myAnswer), `${answer(sum)}{Enter}`);
}

describe('a visit of a flashed exercise with retries', () => {
  // Three whole runs typed through the real screens take seconds on a busy machine: hence the time-out.
  test.each([
    { runs: ['right', 'right', 'right'], shown: { correct: 3, wrong: 0 } },
    { runs: ['wrong', 'right', 'wrong'], shown: { correct: 1, wrong: 2 } },
  ] as const)('runs $runs: the screen tallies the visit, each run is saved and logged on its own', async ({ runs, shown }) => {
    const centre = fakeCentre({ SOFTWARE_LOG: { data: { softwareLog: true } } });
    const preloadedState: Partial<RootState> = {
      general: { exercise: 'addition', program: additionProgram, sound: false, language: 'en-us', mode: 'student' },
      user: { id: 'st-1', fullName: 'Saran Bold', code: '123456', loggedIn: true },
    };
    const { store } = renderWithProviders(
      <centre.Provider>
        <FlashPlayer exercise="addition" />
      </centre.Provider>,
      { preloadedState },
    );

    for (const [index, verdict] of runs.entries()) {
      if (index > 0) await userEvent.click(screen.getByRole('button', { name: en.retry }));
      await runOnce((sum) => (verdict === 'right' ? String(sum) : String(sum + 1n)));
    }

    expect(screen.getByText(`${en.result.correct}: ${shown.correct}`)).toBeInTheDocument();
    expect(screen.getByText(`${en.result.wrong}: ${shown.wrong}`)).toBeInTheDocument();
    const saved = store.getState().todaySpentTime['st-1'][localDateKey(new Date())].addition;
    expect(saved).toMatchObject({ ...shown, isCorrect: runs[0] === 'right' });
    await waitFor(() => expect(centre.sent()).toHaveLength(runs.length));
    expect(centre.requests.map((request) => request.variables.input)).toEqual(
      runs.map((verdict) =>
        expect.objectContaining({ exercise: 'addition', correct: verdict === 'right' ? 1 : 0, wrong: verdict === 'right' ? 0 : 1 }),
      ),
    );
  }, 20_000);
});
