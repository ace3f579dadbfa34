import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { I18nextProvider } from 'react-i18next';
import { Provider } from 'react-redux';
import { BrowserRouter } from 'react-router-dom';
import { startSoundEffects } from './exercises/sound/SoundEffects';
import { hostAvailable } from './host/bridge';
import { updateAtStart } from './host/selfUpdate';
import { initI18n } from './i18n';
import { ModeThemeProvider } from './frame';
import { AppRoutes, codeNeededAt } from './composition/routes';
import { afterFirstScreen } from './composition/startup/afterFirstScreen';
import { GraphqlClientLayer } from './composition/startup/GraphqlClientLayer';
import { makeStore } from './store';

// Translations first, then the store; its restore starts here and no screen waits for it.
const i18n = initI18n();
const { store } = makeStore();
// Opening the audio output, decoding the clips and the update check would hold the first screen back.
afterFirstScreen(() => {
  startSoundEffects(() => store.getState().general.sound);
  if (hostAvailable()) void updateAtStart();
});

const root = createRoot(document.getElementById('root')!);
const draw = () =>
  root.render(
    <StrictMode>
      {/* Navigations render with the store change that caused them (a sign-out, then its route), so
          a guard never sees the new user on the old path and sends it elsewhere; the screens
          likely next have their code read ahead for this (see AppRoutes). */}
      <BrowserRouter useTransitions={false}>
        <Provider store={store}>
          <GraphqlClientLayer>
            <I18nextProvider i18n={i18n}>
              <ModeThemeProvider>
                <AppRoutes />
              </ModeThemeProvider>
            </I18nextProvider>
          </GraphqlClientLayer>
        </Provider>
      </BrowserRouter>
    </StrictMode>,
  );

// The first screen's code is in this script; a start on another path first reads that screen's,
// since a screen drawn before its code is in shows nothing for a while longer than the read.
const firstCode = codeNeededAt(location.pathname, store.getState(), { throughGuards: true });
if (firstCode.every((screen) => screen.loaded)) draw();
else void Promise.all(firstCode.map((screen) => screen.load())).then(draw);
