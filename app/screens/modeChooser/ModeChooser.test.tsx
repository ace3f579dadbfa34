import { useTheme } from '@mui/material/styles';
import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import en from '../../i18n/catalogues/en-us.json';
import mn from '../../i18n/catalogues/mn-mn.json';
import type { GeneralState } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { ModeChooser } from './ModeChooser';

const general: GeneralState = {
  exercise: null,
  program: null,
  sound: true,
  language: 'mn-mn',
  mode: 'teacher',
};

function PrimaryColour() {
  return <output data-testid="primary">{useTheme().palette.primary.main}</output>;
}

function openChooser(overrides: Partial<GeneralState> = {}) {
  return renderWithProviders(
    <>
      <ModeChooser />
      <LocationProbe />
      <PrimaryColour />
    </>,
    { preloadedState: { general: { ...general, ...overrides } } },
  );
}

describe('ModeChooser', () => {
  test.each([
    { button: mn.student, mode: 'student', lands: '/students', colour: '#09B5A4' },
    { button: mn.graduated, mode: 'graduated', lands: '/graduated/login', colour: '#6EBAFF' },
  ])('$button sets mode $mode, switches the theme and opens $lands', async ({ button, mode, lands, colour }) => {
    const { store } = openChooser();
    await userEvent.click(screen.getByRole('button', { name: button }));
    expect(store.getState().general.mode).toBe(mode);
    expect(screen.getByTestId('primary')).toHaveTextContent(colour);
    expect(screen.getByTestId('location')).toHaveTextContent(`${lands} PUSH`);
  });

  test('shows the version of the build', () => {
    openChooser();
    expect(screen.getByText(`v${__APP_VERSION__}`)).toBeInTheDocument();
  });

  test('a language chosen from the picker applies at once and is kept for the next start', async () => {
    const { store } = openChooser();
    const picker = screen.getByRole('button', { name: /Монгол/ });
    await userEvent.click(picker);
    await userEvent.click(within(screen.getByRole('listbox')).getByRole('option', { name: /English/ }));

    expect(screen.queryByRole('listbox')).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: en.student })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: /English/ })).toBeInTheDocument();
    expect(store.getState().general.language).toBe('en-us');
    expect(localStorage.getItem('language')).toBe('en-us');
  });

  test.each([
    { sound: true, after: false, icon: 'volume-xmark' },
    { sound: false, after: true, icon: 'volume-high' },
  ])('the sound toggle flips sound $sound to $after and shows $icon', async ({ sound, after, icon }) => {
    const { store } = openChooser({ sound });
    const toggle = screen.getByRole('button', { name: mn.sound });
    await userEvent.click(toggle);
    expect(store.getState().general.sound).toBe(after);
    expect(toggle.querySelector('svg')).toHaveAttribute('data-icon', icon);
  });
});
