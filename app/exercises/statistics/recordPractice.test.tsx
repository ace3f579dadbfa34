import { screen, waitFor } from '@testing-library/react';
import { fakeCentre, type FakeReply } from '../../api/accounts/testing/fakeCentre';
import type { Mode, RootState } from '../../store';
import { renderWithProviders } from '../../test/render';
import { ResultsFrame } from '../run';
import { PROGRAMS } from '../catalogue/programs';
import { localDateKey } from './practiceDay';

const divisionProgram = PROGRAMS.find((program) => program.programKey === 'multiplicationAndDivision')!;

function showResults(mode: Mode, softwareLog: FakeReply) {
  const centre = fakeCentre({ SOFTWARE_LOG: softwareLog });
  const preloadedState: Partial<RootState> = {
    general: { exercise: 'division', program: divisionProgram, sound: false, language: 'en-us', mode },
    user: { id: 'st-1', fullName: 'Saran Bold', code: '123456', loggedIn: true },
  };
  const rendered = renderWithProviders(
    <centre.Provider>
      <ResultsFrame spentTime={75.5} counts={{ wrong: 2, correct: 3 }} onRetry={() => undefined}>
        <p>results list</p>
      </ResultsFrame>
    </centre.Provider>,
    { preloadedState },
  );
  return { ...rendered, centre };
}

const dayOf = (state: RootState) => state.todaySpentTime['st-1']?.[localDateKey(new Date())];
const historyDayOf = (state: RootState) => state.totalSpentTime['st-1']?.[localDateKey(new Date())];
const divisionRun = { multiplicationAndDivision: { wrong: 2, correct: 3, duration: 1.26 } };

describe('a finished run on the results page', () => {
  test('in mode student: saved for today and into the history, and logged on the server', async () => {
    const { store, centre } = showResults('student', { data: { softwareLog: true } });

    expect(dayOf(store.getState())).toStrictEqual(divisionRun);
    expect(historyDayOf(store.getState())).toStrictEqual(divisionRun);
    await waitFor(() => expect(centre.sent()).toEqual(['SOFTWARE_LOG']));
    expect(centre.requests[0].variables).toStrictEqual({
      input: { exercise: 'multiplicationAndDivision', wrong: 2, correct: 3, spentMinutes: 1.26 },
    });
  });

  test.each<{ mode: Mode; kept: string; history: object }>([
    { mode: 'graduated', kept: 'the history only', history: { 'st-1': { [localDateKey(new Date())]: divisionRun } } },
    { mode: 'teacher', kept: 'nothing', history: {} },
  ])('in mode $mode: $kept saved, nothing sent', async ({ mode, history }) => {
    const { store, centre } = showResults(mode, { data: { softwareLog: true } });
    // Give a request that should not exist the time to be sent.
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(store.getState().todaySpentTime).toStrictEqual({});
    expect(store.getState().totalSpentTime).toStrictEqual(history);
    expect(centre.sent()).toEqual([]);
  });

  test('offline: saved all the same, the failure shown, the results stay', async () => {
    const { store, centre } = showResults('student', 'offline');

    expect(dayOf(store.getState())?.multiplicationAndDivision).toMatchObject({ duration: 1.26 });
    await waitFor(() => expect(store.getState().msg).toMatchObject({ type: 'error', open: true }));
    expect(centre.sent()).toEqual(['SOFTWARE_LOG']);
    expect(screen.getByText('results list')).toBeInTheDocument();
    expect(screen.getByText('Time: 75.50 sec')).toBeInTheDocument();
  });
});
