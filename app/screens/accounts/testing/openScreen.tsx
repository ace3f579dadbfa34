import { fireEvent, screen } from '@testing-library/react';
import type { ReactElement } from 'react';
import { fakeCentre, type FakeAnswer } from '../../../api/accounts/testing/fakeCentre';
import { clearAccessToken } from '../../../api/tokenStore';
import type { RootState } from '../../../store';
import { LocationProbe } from '../../../test/LocationProbe';
import { renderWithProviders } from '../../../test/render';

export interface OpenOptions {
  route?: string;
  preloadedState?: Partial<RootState>;
  answers?: Record<string, FakeAnswer>;
}

/** Renders a screen (or a small route table) talking to a fake centre, with the router's place shown. */
export function openScreen(ui: ReactElement, { route = '/', preloadedState, answers }: OpenOptions = {}) {
  const centre = fakeCentre(answers);
  const rendered = renderWithProviders(
    <centre.Provider>
      {ui}
      <LocationProbe />
    </centre.Provider>,
    { route, preloadedState },
  );
  return { ...rendered, centre };
}

/** The path the router shows now. */
export function currentPath(): string {
  return screen.getByTestId('location').textContent!.split(' ')[0];
}

/** Tokens and storage start empty in every test, as at a first start. */
export function forgetTokens(): void {
  clearAccessToken();
  localStorage.clear();
}

/** Puts a whole value into the field with that label at once, as a paste would. */
export function fill(label: string, value: string): void {
  fireEvent.change(screen.getByLabelText(label), { target: { value } });
}
