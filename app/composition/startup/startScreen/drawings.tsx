// Runs at build time, in Node: draws the mode chooser as the application's first commit would draw
// it, once for every state it depends on.
import { configureStore } from '@reduxjs/toolkit';
import { renderToStaticMarkup } from 'react-dom/server';
import { I18nextProvider } from 'react-i18next';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router-dom';
import { ModeThemeProvider } from '../../../frame';
import { initI18n, LANGUAGES } from '../../../i18n';
import { ModeChooser } from '../../../screens/modeChooser/ModeChooser';
import { rootReducer } from '../../../store/rootReducer';
import { MODES, startScreenKey, type StartScreenState } from './choice';

async function drawing(state: StartScreenState): Promise<string> {
  const defaults = rootReducer(undefined, { type: 'start-screen/defaults' });
  const store = configureStore({ reducer: rootReducer, preloadedState: { ...defaults, general: { ...defaults.general, ...state } } });
  const i18n = initI18n();
  await i18n.changeLanguage(state.language);
  const markup = renderToStaticMarkup(
    <Provider store={store}>
      <I18nextProvider i18n={i18n}>
        <ModeThemeProvider>
          <MemoryRouter>
            <ModeChooser />
          </MemoryRouter>
        </ModeThemeProvider>
      </I18nextProvider>
    </Provider>,
  );
  // React puts preload hints for the screen's pictures before it; the start page has its own.
  return markup.replace(/^(<link [^>]*\/>)+/, '');
}

/** Every drawing by its key. */
export async function drawStartScreens(): Promise<Record<string, string>> {
  const drawings: Record<string, string> = {};
  for (const { code: language } of LANGUAGES) {
    for (const mode of MODES) {
      for (const sound of [true, false]) {
        const state = { language, mode, sound };
        drawings[startScreenKey(state)] = await drawing(state);
      }
    }
  }
  return drawings;
}
