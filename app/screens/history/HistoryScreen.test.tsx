import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router-dom';
import { fakeCentre } from '../../api/accounts/testing/fakeCentre';
import { recordRuns } from '../../exercises/statistics/testing/practisedMonth';
import en from '../../i18n/catalogues/en-us.json';
import type { Mode, RootState, StudentRecord, UserRecord } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { ProfileScreen } from '../profile/ProfileScreen';
import { StudentsScreen } from '../students/StudentsScreen';
import { HistoryScreen } from './HistoryScreen';
import { historySubject } from './historySubject';
import { initI18n } from '../../i18n';
import { historyDates, minutesText } from './historyFormat';

const saran: StudentRecord = {
  id: 'st-1',
  code: '123456',
  firstName: 'Saran',
  lastName: 'Bold',
  fullName: 'Saran Bold',
  loggedIn: true,
  character: 0,
};
const nomin: StudentRecord = { ...saran, id: 'st-2', firstName: 'Nomin', fullName: 'Nomin Dorj', code: '234567' };
const graduate: UserRecord = { id: 'u-1', fullName: 'Anu Enkh', email: 'anu@example.com', loggedIn: true };
const signedOut: UserRecord = { id: '1', fullName: '', code: '', loggedIn: false };

// A Sunday; its thirty days hold February 29.
const NOW = new Date(2024, 2, 10, 9, 30);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
});
afterEach(() => vi.useRealTimers());

function general(mode: Mode): RootState['general'] {
  return { exercise: null, program: null, sound: false, language: 'en-us', mode };
}

/** The students list, the profile and the history as the route table has them. */
function openApp(route: string, preloadedState: Partial<RootState>) {
  const centre = fakeCentre();
  return renderWithProviders(
    <centre.Provider>
      <Routes>
        <Route path="/" element={<p>start</p>} />
        <Route path="/students" element={<StudentsScreen />} />
        <Route path="/profile" element={<ProfileScreen />} />
        <Route path="/history" element={<HistoryScreen />} />
      </Routes>
      <LocationProbe />
    </centre.Provider>,
    { route, preloadedState },
  );
}

const location = () => screen.getByTestId('location').textContent;
const region = (name: string) => screen.getByRole('region', { name });
const rowsOf = (table: HTMLElement) =>
  within(table)
    .getAllByRole('row')
    .slice(1)
    .map((row) => [...row.children].map((cell) => cell.textContent));

// Whole screens with a hundred chart elements: slow on a busy machine, not wrong.
describe('HistoryScreen', { timeout: 20_000 }, () => {
  test("from a child's card: the history without signing in, and back to the list", async () => {
    const { store } = openApp('/students', {
      general: general('student'),
      students: [nomin, saran],
      ...recordRuns(saran.id, NOW),
    });
    await userEvent.click(screen.getByRole('button', { name: 'Practice history of Saran Bold' }));

    expect(location()).toBe('/history PUSH');
    expect(screen.getByRole('heading', { level: 1, name: en.history.title })).toBeInTheDocument();
    expect(screen.getByTestId('history-actions')).toHaveTextContent('Saran Bold');
    expect(store.getState().user.loggedIn).toBe(false);

    await userEvent.click(screen.getByRole('button', { name: 'back' }));
    expect(location()).toBe('/students POP');
  });

  test('a child with a month of practice: its days, minutes, answers and runs', async () => {
    openApp('/students', { general: general('student'), students: [saran], ...recordRuns(saran.id, NOW) });
    await userEvent.click(screen.getByRole('button', { name: 'Practice history of Saran Bold' }));

    const calendar = region(en.history.calendar);
    const days = within(calendar).getAllByRole('img');
    expect(days).toHaveLength(84);
    const levels = days.map((day) => day.getAttribute('data-level'));
    expect(['none', 'some', 'goal'].map((level) => levels.filter((shown) => shown === level).length)).toEqual([
      66, 13, 5,
    ]);
    expect(days[0]).toHaveAccessibleName('Monday, December 18, 2023: no practice');
    expect(days.filter((day) => day.getAttribute('data-level') === 'goal').map((day) => day.textContent)).toEqual([
      'Wednesday, January 10, 2024: 45 min, daily goal met',
      'Saturday, February 10, 2024: 40 min, daily goal met',
      'Thursday, February 29, 2024: 35 min, daily goal met',
      'Friday, March 8, 2024: 30 min, daily goal met',
      'Sunday, March 10, 2024: 35 min, daily goal met',
    ]);
    expect(within(calendar).getByRole('img', { name: 'Monday, February 19, 2024: 15 min' })).toBeInTheDocument();
    expect(within(calendar).getByText(en.history.legendSome.replace('{{minutes}}', '30'))).toBeInTheDocument();

    const minutes = region(en.history.minutesPerDay);
    const bars = within(minutes).getAllByRole('img');
    expect(bars.map((bar) => bar.getAttribute('aria-label')?.replace(/^\w+, /, ''))).toEqual([
      'February 10, 2024: 40 min, daily goal met',
      ...['11', '12', '13', '14', '15', '16', '17', '18'].map((day) => `February ${day}, 2024: no practice`),
      'February 19, 2024: 15 min',
      ...['20', '21', '22', '23', '24'].map((day) => `February ${day}, 2024: no practice`),
      ...['25', '26', '27', '28'].map((day) => `February ${day}, 2024: 10 min`),
      'February 29, 2024: 35 min, daily goal met',
      ...['1', '2', '3', '4'].map((day) => `March ${day}, 2024: 10 min`),
      'March 5, 2024: no practice',
      'March 6, 2024: 8 min',
      'March 7, 2024: 11 min',
      'March 8, 2024: 30 min, daily goal met',
      'March 9, 2024: 12 min',
      'March 10, 2024: 35 min, daily goal met',
    ]);
    // The numbers are written on the bars, not only told by their height.
    expect([...bars.at(-1)!.querySelectorAll('text')].map((text) => text.textContent)).toEqual(['35', '10']);
    expect(within(minutes).getByText('Practised on 16 of the last 30 days, 266 min in all')).toBeInTheDocument();

    expect(rowsOf(within(region(en.history.answersPerProgram)).getByRole('table'))).toEqual([
      ['addition', '139', '33', '173', ''],
      ['addition / subtraction', '20', '5', '25', ''],
      ['finger', '25', '5', '45', ''],
      ['multiplication / division', '9', '1', '15', ''],
      ['human calendar', '7', '1', '8', ''],
    ]);
    expect(screen.getByRole('heading', { name: en.history.currentRun }).nextSibling).toHaveTextContent('5 days');
    expect(screen.getByRole('heading', { name: en.history.longestRun }).nextSibling).toHaveTextContent('9 days');
  });

  test.each<{ mode: 'student' | 'graduated'; user: UserRecord }>([
    { mode: 'graduated', user: graduate },
    { mode: 'student', user: { ...saran } },
  ])('from the profile in mode $mode: the own history, and back to the profile', async ({ mode, user }) => {
    const runs = [{ daysAgo: 1, programKey: 'addition' as const, minutes: 31, answers: { correct: 4, wrong: 1 } }];
    openApp('/profile', { general: general(mode), user, ...recordRuns(user.id, NOW, { runs, mode }) });
    await userEvent.click(screen.getByRole('button', { name: en.history.title }));

    expect(location()).toBe('/history PUSH');
    expect(screen.getByTestId('history-actions')).toHaveTextContent(user.fullName);
    expect(
      within(region(en.history.calendar)).getByRole('img', { name: 'Saturday, March 9, 2024: 31 min, daily goal met' }),
    ).toBeInTheDocument();
    expect(screen.getByRole('heading', { name: en.history.currentRun }).nextSibling).toHaveTextContent('1 day');

    await userEvent.click(screen.getByRole('button', { name: 'back' }));
    expect(location()).toBe('/profile POP');
  });

  test('no practice recorded: a clear empty state', async () => {
    openApp('/profile', { general: general('graduated'), user: graduate });
    await userEvent.click(screen.getByRole('button', { name: en.history.title }));
    expect(screen.getByText(en.history.empty)).toBeInTheDocument();
    expect(screen.queryByRole('region')).not.toBeInTheDocument();
  });
});

describe('whose history may be shown', () => {
  const stored = (mode: Mode, user: UserRecord) => ({ general: general(mode), user, students: [saran] });
  const out = stored('student', signedOut);
  const teacher = stored('teacher', { ...graduate, id: 'adm-1' });
  const graduated = stored('graduated', graduate);
  test.each<{ name: string; state: ReturnType<typeof stored>; asked: unknown; shown: string | null }>([
    { name: 'signed out: a child on the list', state: out, asked: { userId: 'st-1' }, shown: 'st-1' },
    { name: 'signed out: anyone else', state: out, asked: { userId: 'st-9' }, shown: null },
    { name: 'a graduate: its own', state: graduated, asked: { userId: 'u-1' }, shown: 'u-1' },
    { name: "a graduate: not a listed child's", state: graduated, asked: { userId: 'st-1' }, shown: null },
    { name: 'a signed-in child: its own', state: stored('student', saran), asked: { userId: 'st-1' }, shown: 'st-1' },
    { name: 'a teacher: none', state: teacher, asked: { userId: 'adm-1' }, shown: null },
    { name: 'no state', state: out, asked: null, shown: null },
    { name: 'an id that is no text', state: out, asked: { userId: 1 }, shown: null },
  ])('$name', ({ state, asked, shown }) => {
    expect(historySubject(state, asked)?.id ?? null).toBe(shown);
  });

  test('a history it may not show sends the screen to the start', () => {
    // Opened with no one named, as a link without the navigation state would be.
    openApp('/history', { general: general('student'), user: signedOut, students: [saran] });
    expect(location()).toBe('/ REPLACE');
    expect(screen.getByText('start')).toBeInTheDocument();
  });
});

describe('minutes as written', () => {
  test.each([
    [29.99, true, '29'],
    [30, true, '30'],
    [0.4, true, '<1'],
    [0, true, '<1'],
    [0, false, '0'],
    [173.5, true, '173'],
  ])('%s min, practised %s: "%s"', (minutes, practised, text) => {
    expect(minutesText(minutes, practised)).toBe(text);
  });
});

describe('dates as written, from the catalogues', () => {
  test.each([
    ['en-us', 'Thursday, February 29, 2024', 'Feb', 'Mon'],
    ['mn-mn', '2024 оны хоёрдугаар сарын 29, пүрэв', '2-р сар', 'Да'],
    ['kk-mn', '2024 жылғы 29 ақпан, бейсенбі', 'ақп', 'Дс'],
  ])('%s: %s', (language, long, month, monday) => {
    const dates = historyDates(initI18n().getFixedT(language));
    expect(dates.longDate('2024-02-29')).toBe(long);
    expect(dates.monthName('2024-02-29')).toBe(month);
    expect(dates.dayOfMonth('2024-02-09')).toBe('9');
    expect(dates.weekdayNames[0]).toBe(monday);
  });
});
