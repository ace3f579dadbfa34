import { ApolloError } from '@apollo/client';
import { renderHook } from '@testing-library/react';
import type { GraphQLFormattedError } from 'graphql';
import type { ReactNode } from 'react';
import { I18nextProvider } from 'react-i18next';
import { Provider } from 'react-redux';
import en from '../i18n/catalogues/en-us.json';
import { initI18n } from '../i18n';
import { STORAGE_KEYS } from '../store';
import { usePresentError, type SpecialCase } from './errorPresenter';
import { ReplyError } from './link/httpStep';
import { makeTestStore } from './testing/scriptedFetch';

const withCode = (code: string, message = `${code} as the server says it`): GraphQLFormattedError => ({
  message,
  extensions: { code },
});
const failed = (...graphQLErrors: GraphQLFormattedError[]) => new ApolloError({ graphQLErrors });

function renderPresenter() {
  localStorage.setItem(STORAGE_KEYS.language, 'en-us');
  const store = makeTestStore();
  const i18n = initI18n();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <Provider store={store}>
      <I18nextProvider i18n={i18n}>{children}</I18nextProvider>
    </Provider>
  );
  const { result } = renderHook(() => usePresentError(), { wrapper });
  return { presentError: result.current, store };
}

test.each([
  ['NOT_FOUND', en.error.notFound],
  ['BAD_CREDENTIALS', en.error.badCredentials],
  ['BAD_CODE', en.error.badCode],
  ['ALREADY_REGISTERED', en.error.alreadyRegistered],
  ['NOT_REGISTERED', en.error.notRegistered],
  ['INVALID_CODE', en.error.invalidCode],
  ['NOT_ACTIVATED', en.error.notActivated],
  ['CODE_EXPIRED', en.error.codeExpired],
  ['UNAUTHORIZED', en.error.unauthorized],
])('code %s shows its translated message', (code, text) => {
  const { presentError, store } = renderPresenter();
  presentError(failed(withCode(code)));
  expect(store.getState().msg).toEqual({ type: 'error', desc: text, open: true });
});

test.each<{ case: string; failure: unknown; special?: SpecialCase; shown: string }>([
  { case: 'a code not in the table', failure: failed(withCode('QUOTA_FULL', 'Try tomorrow')), shown: 'Try tomorrow' },
  // The presenter reads the code only; a message that looks like a code is shown as written.
  { case: 'no code at all', failure: failed({ message: 'UNAUTHORIZED' }), shown: 'UNAUTHORIZED' },
  {
    case: 'two errors: only the first counts',
    failure: failed(withCode('QUOTA_FULL', 'Try tomorrow'), withCode('BAD_CODE')),
    shown: 'Try tomorrow',
  },
  {
    case: 'a special case with a message',
    failure: failed(withCode('NOT_FOUND')),
    special: { code: 'NOT_FOUND', message: 'No such student code' },
    shown: 'No such student code',
  },
  {
    case: 'a special case for another code',
    failure: failed(withCode('BAD_CODE')),
    special: { code: 'NOT_FOUND', message: 'No such student code' },
    shown: en.error.badCode,
  },
  {
    case: "errors in a failed reply's body",
    failure: new ApolloError({
      networkError: new ReplyError('Response not successful: Received status code 401', 401, {
        errors: [withCode('UNAUTHORIZED')],
      }),
    }),
    shown: en.error.unauthorized,
  },
])('$case', ({ failure, special, shown }) => {
  const { presentError, store } = renderPresenter();
  presentError(failure, special);
  expect(store.getState().msg).toEqual({ type: 'error', desc: shown, open: true });
});

test('a special case with a callback runs only the callback', () => {
  const { presentError, store } = renderPresenter();
  const callback = vi.fn();

  presentError(failed(withCode('NOT_ACTIVATED')), { code: 'NOT_ACTIVATED', callback });

  expect(callback).toHaveBeenCalledOnce();
  expect(store.getState().msg.open).toBe(false);
});

test.each([
  ['a transport failure', new ApolloError({ networkError: new TypeError('Failed to fetch') })],
  ['a bad status without errors', new ApolloError({ networkError: new ReplyError('Response not successful', 500) })],
  ['something that is not a failure', 'oops'],
])('%s shows nothing: the request already showed it', (_, failure) => {
  const { presentError, store } = renderPresenter();
  const callback = vi.fn();
  presentError(failure, { code: 'NOT_FOUND', callback });
  expect(callback).not.toHaveBeenCalled();
  expect(store.getState().msg.open).toBe(false);
});
