import { render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { I18nextProvider } from 'react-i18next';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router-dom';
import { initI18n } from '../i18n';
import { ModeThemeProvider } from '../frame';
import { makeStore, NO_STORAGE, STORAGE_KEYS, type RootState } from '../store';

export interface RenderOptions {
  preloadedState?: Partial<RootState>;
  /** The path the router starts at; "/" by default. */
  route?: string;
}


/** Renders `ui` with its own store, the translations, the theme of the mode and a memory router. */
export function renderWithProviders(ui: ReactElement, { preloadedState, route = '/' }: RenderOptions = {}) {
  // Tests start from their preloaded state only: nothing is restored from or saved to local storage.
  const { store } = makeStore(preloadedState, NO_STORAGE);
  // The start language comes from storage, as at a real start; no test inherits another's choice.
  const language = preloadedState?.general?.language;
  if (language) localStorage.setItem(STORAGE_KEYS.language, language);
  else localStorage.removeItem(STORAGE_KEYS.language);
  const i18n = initI18n();
  const result = render(
    <MemoryRouter initialEntries={[route]}>
      <Provider store={store}>
        <I18nextProvider i18n={i18n}>
          <ModeThemeProvider>{ui}</ModeThemeProvider>
        </I18nextProvider>
      </Provider>
    </MemoryRouter>,
  );
  return { ...result, store, i18n };
}
