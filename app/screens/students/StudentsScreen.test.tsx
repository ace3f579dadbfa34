import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState, type ReactNode } from 'react';
import { failure, fakeCentre, held, type FakeAnswer, type FakeReply } from '../../api/accounts/testing/fakeCentre';
import {
  clearAccessToken,
  getAccessToken,
  getStudentTokens,
  putStudentTokens,
} from '../../api/tokenStore';
import en from '../../i18n/catalogues/en-us.json';
import { STORAGE_KEYS, type StudentRecord } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { StudentsScreen } from './StudentsScreen';

function student(id: string, firstName: string, lastName: string, code: string, character: number): StudentRecord {
  return { id, code, firstName, lastName, fullName: `${firstName} ${lastName}`, loggedIn: true, character };
}

const saran = student('st-1', 'Saran', 'Bold', '123456', 0);
const nomin = student('st-2', 'Nomin', 'Dorj', '234567', 4);

function openStudents(students: StudentRecord[], logout: FakeAnswer = { data: { softwareUserLogout: true } }) {
  for (const { id } of students) putStudentTokens(id, { accessToken: `access-${id}`, refreshToken: `refresh-${id}` });
  const centre = fakeCentre({ SOFTWARE_USER_LOGOUT: logout });
  const rendered = renderWithProviders(
    <centre.Provider>
      <Leavable>
        <StudentsScreen />
      </Leavable>
      <LocationProbe />
    </centre.Provider>,
    {
      route: '/students',
      preloadedState: {
        general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
        students,
      },
    },
  );
  return { ...rendered, centre };
}

/** The screen, with a switch that takes it away and draws it anew as leaving and coming back would. */
function Leavable({ children }: { children: ReactNode }) {
  const [shown, setShown] = useState(true);
  return (
    <>
      {shown && children}
      <input type="checkbox" aria-label="screen shown" checked={shown} onChange={() => setShown(!shown)} />
    </>
  );
}

const cards = () => screen.queryAllByRole('button', { name: /^(?!back$|delete student$|practice history of )/i });
const deleteControl = (card: string) =>
  within(screen.getByRole('button', { name: card }).parentElement!).getByRole('button', { name: en.deleteStudent });
const location = () => screen.getByTestId('location').textContent;

beforeEach(() => {
  localStorage.clear();
  clearAccessToken();
});

describe('StudentsScreen', () => {
  test.each([
    { name: 'no students: only the add tile', students: [], shown: [en.addStudent] },
    {
      name: 'the cards in the list order, then the add tile',
      students: [nomin, saran],
      shown: ['Nomin Dorj', 'Saran Bold', en.addStudent],
    },
  ])('$name', ({ students, shown }) => {
    openStudents(students);
    expect(cards().map((card) => card.getAttribute('aria-label') ?? card.textContent)).toEqual(shown);
  });

  test('a card shows the last name, the first name, the code and the character', () => {
    openStudents([nomin]);
    const card = screen.getByRole('button', { name: 'Nomin Dorj' });
    expect(card).toHaveTextContent(/^DorjNominCode: 234567$/);
    expect(card.querySelector('img')).toHaveAttribute('src', '/images/avatar5.png');
  });

  test('a click on a card signs that student in with its kept tokens and opens the programs', async () => {
    const { store } = openStudents([nomin, saran]);
    await userEvent.click(screen.getByRole('button', { name: 'Saran Bold' }));

    // The sign-in waits for the programs' code, so it lands a turn after the press.
    await waitFor(() => expect(location()).toBe('/programs PUSH'));
    expect(store.getState().user).toStrictEqual(saran);
    expect(getAccessToken()).toBe('access-st-1');
    expect(localStorage.getItem(STORAGE_KEYS.refreshToken)).toBe('refresh-st-1');
  });

  test('the add tile opens the add-student screen', async () => {
    openStudents([saran]);
    await userEvent.click(screen.getByRole('button', { name: en.addStudent }));
    expect(location()).toBe('/students/add PUSH');
  });

  test('the delete confirmation names the student; "no" keeps it and sends nothing', async () => {
    const { store, centre } = openStudents([nomin, saran]);
    await userEvent.click(deleteControl('Saran Bold'));

    const dialog = screen.getByRole('dialog');
    expect(dialog).toHaveTextContent('Are you sure to delete student Saran?');
    await userEvent.click(within(dialog).getByRole('button', { name: en.no }));

    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(store.getState().students).toEqual([nomin, saran]);
    expect(centre.sent()).toEqual([]);
  });

  test('"yes" signs the only student out with its own token and leaves just the add tile', async () => {
    const { store, centre } = openStudents([saran]);
    await userEvent.click(deleteControl('Saran Bold'));
    await userEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: en.yes }));

    await waitFor(() => expect(store.getState().students).toEqual([]));
    expect(centre.requests.map(({ operationName, authorization }) => [operationName, authorization])).toEqual([
      ['SOFTWARE_USER_LOGOUT', 'Bearer2 access-st-1'],
    ]);
    expect(getStudentTokens('st-1')).toEqual({});
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(cards().map((card) => card.textContent)).toEqual([en.addStudent]);
  });

  test('while a removal runs the list takes no clicks, even when drawn anew; it does once the removal ends', async () => {
    const answer = held<FakeReply>();
    const { store, centre } = openStudents([nomin, saran], () => answer.promise);
    await userEvent.click(deleteControl('Saran Bold'));
    await userEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: en.yes }));
    await waitFor(() => expect(centre.sent()).toEqual(['SOFTWARE_USER_LOGOUT']));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());

    // Left and opened again while the request is still on its way.
    await userEvent.click(screen.getByRole('checkbox', { name: 'screen shown' }));
    await userEvent.click(screen.getByRole('checkbox', { name: 'screen shown' }));
    for (const control of [...cards(), deleteControl('Nomin Dorj')]) expect(control).toBeDisabled();
    await userEvent.click(screen.getByRole('button', { name: 'Nomin Dorj' }), { pointerEventsCheck: 0 });
    expect(store.getState().user.loggedIn).toBe(false);
    expect(location()).toBe('/students POP');

    answer.release({ data: { softwareUserLogout: true } });
    await waitFor(() => expect(store.getState().students).toEqual([nomin]));
    for (const control of [...cards(), deleteControl('Nomin Dorj')]) expect(control).toBeEnabled();
  });

  test('a removal the server refuses keeps the student and its tokens and shows why', async () => {
    const { store } = openStudents([saran], failure('NOT_FOUND'));
    await userEvent.click(deleteControl('Saran Bold'));
    await userEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: en.yes }));

    await waitFor(() => expect(store.getState().msg).toMatchObject({ open: true, desc: en.error.notFound }));
    expect(store.getState().students).toEqual([saran]);
    expect(getStudentTokens('st-1')).toEqual({ accessToken: 'access-st-1', refreshToken: 'refresh-st-1' });
  });
});
