import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import en from '../../i18n/catalogues/en-us.json';
import { allDigitsSelected, type DigitSelection, type GeneralState } from '../../store';
import { renderWithProviders } from '../../test/render';
import { SoundEffects } from '../sound/SoundEffects';
import { AnswerLimitField } from './AnswerLimitField';
import { DigitSelector } from './DigitSelector';
import { countOptions, timeLimitOptions } from './options';
import { StepperSelect } from './StepperSelect';

const general: GeneralState = { exercise: null, program: null, sound: true, language: 'en-us', mode: 'student' };
const renderInEnglish = (ui: React.ReactElement) => renderWithProviders(ui, { preloadedState: { general } });

function selection(...values: number[]): DigitSelection {
  return allDigitsSelected().map((entry) => ({ ...entry, selected: values.includes(entry.value) }));
}

let buttonSound: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  buttonSound = vi.spyOn(SoundEffects, 'playButtonSound').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('DigitSelector', () => {
  const all = en.settings.all;
  const nine = selection(1, 2, 3, 4, 5, 6, 7, 8, 9);

  test.each([
    { name: 'eight selected: All selects all nine', before: selection(1, 2, 3, 4, 5, 6, 7, 8), press: all, after: nine },
    { name: 'all nine selected: All clears them', before: nine, press: all, after: selection() },
    { name: 'none selected: All selects all nine', before: selection(), press: all, after: nine },
    { name: 'a selected digit is cleared', before: selection(3, 7), press: '7', after: selection(3) },
    { name: 'a cleared digit is selected', before: selection(3, 7), press: '9', after: selection(3, 7, 9) },
  ])('$name, with the button sound', async ({ before, press, after }) => {
    const onChange = vi.fn();
    renderInEnglish(<DigitSelector title="Digits" value={before} onChange={onChange} />);

    await userEvent.click(screen.getByRole('button', { name: press }));

    expect(onChange).toHaveBeenCalledExactlyOnceWith(after);
    expect(buttonSound).toHaveBeenCalledOnce();
  });

  test('shows each digit as pressed or not', () => {
    renderInEnglish(<DigitSelector title="Digits" value={selection(2, 9)} onChange={() => {}} />);
    const pressed = screen.getAllByRole('button', { pressed: true }).map((button) => button.textContent);
    expect(pressed).toEqual(['2', '9']);
  });
});

describe('StepperSelect', () => {
  const counts = countOptions(1, 5);

  function renderStepper(value: number, options = counts, unit?: 'settings.sec') {
    const onChange = vi.fn();
    renderInEnglish(
      <StepperSelect label="settings.minDigit" options={options} value={value} onChange={onChange} unit={unit} />,
    );
    const stepper = within(screen.getByRole('group', { name: en.settings.minDigit }));
    return { onChange, stepper };
  }

  test.each([
    { value: 1, press: 'previous', active: false, picks: null },
    { value: 1, press: 'next', active: true, picks: 2 },
    { value: 3, press: 'previous', active: true, picks: 2 },
    { value: 5, press: 'next', active: false, picks: null },
    { value: 5, press: 'previous', active: true, picks: 4 },
  ])('at $value, $press is active: $active', async ({ value, press, active, picks }) => {
    const { onChange, stepper } = renderStepper(value);
    const button = stepper.getByRole('button', { name: press });

    if (active) expect(button).toBeEnabled();
    else expect(button).toBeDisabled();
    await userEvent.click(button, { pointerEventsCheck: 0 });

    if (picks === null) {
      expect(onChange).not.toHaveBeenCalled();
      expect(buttonSound).not.toHaveBeenCalled();
    } else {
      expect(onChange).toHaveBeenCalledExactlyOnceWith(picks);
      expect(buttonSound).toHaveBeenCalledOnce();
    }
  });

  test('lists every value with its unit, none after ∞, and picks from the list silently', async () => {
    const { onChange, stepper } = renderStepper(240, timeLimitOptions, 'settings.sec');
    expect(stepper.getByRole('combobox')).toHaveTextContent('240 sec');

    await userEvent.click(stepper.getByRole('combobox'));
    const items = screen.getAllByRole('option').map((option) => option.textContent);
    expect(items.slice(0, 2)).toEqual(['1 sec', '1.5 sec']);
    expect(items.at(-1)).toBe('∞');
    await userEvent.click(screen.getByRole('option', { name: '∞' }));

    expect(onChange).toHaveBeenCalledExactlyOnceWith(0);
    expect(buttonSound).not.toHaveBeenCalled();
  });
});

describe('AnswerLimitField', () => {
  function renderField(value: number | null) {
    const onChange = vi.fn();
    renderInEnglish(<AnswerLimitField value={value} onChange={onChange} />);
    return {
      onChange,
      field: screen.getByRole('textbox', { name: en.settings.answerLimit }),
      box: screen.getByRole('checkbox', { name: en.settings.noLimit }),
    };
  }

  test.each([
    { name: 'focused and left empty', start: 120, typed: '', limit: null },
    { name: '0 typed', start: null, typed: '0', limit: null },
    { name: '007 typed', start: null, typed: '007', limit: 7 },
    { name: 'letters and signs refused', start: null, typed: '1a-2.5', limit: 125 },
    { name: 'at most six characters', start: null, typed: '12345678', limit: 123456 },
  ])('$name, then left: limit $limit', async ({ start, typed, limit }) => {
    const { onChange, field, box } = renderField(start);
    await userEvent.click(field);
    expect(field).toHaveValue('');
    if (typed) await userEvent.type(field, typed);
    await userEvent.tab();

    expect(onChange).toHaveBeenLastCalledWith(limit);
    if (limit === null) {
      expect(box).toBeChecked();
      expect(field).toHaveValue(en.settings.noLimit);
    } else {
      expect(box).not.toBeChecked();
    }
  });

  test.each([
    { value: null, ticked: true, shows: en.settings.noLimit },
    { value: 120, ticked: false, shows: '120' },
  ])('with limit $value it starts ticked $ticked, showing $shows', ({ value, ticked, shows }) => {
    const { field, box } = renderField(value);
    expect(box.matches(':checked')).toBe(ticked);
    expect(field).toHaveValue(shows);
  });

  test('unticking with nothing typed moves to the field; ticking removes the limit', async () => {
    const { onChange, field, box } = renderField(null);
    await userEvent.click(box);
    expect(field).toHaveFocus();
    expect(field).toHaveValue('');
    expect(onChange).not.toHaveBeenCalled();

    await userEvent.type(field, '50');
    await userEvent.click(box);
    expect(onChange).toHaveBeenNthCalledWith(1, 50);
    expect(onChange).toHaveBeenLastCalledWith(null);
    expect(box).toBeChecked();

    // The typed text is kept under the tick and comes back as the limit.
    await userEvent.click(box);
    expect(onChange).toHaveBeenLastCalledWith(50);
    expect(field).toHaveValue('50');
  });

  test.each(['0', '000'])('"%s" typed, left, then unticked: still no limit, the field is empty', async (typed) => {
    const { onChange, field, box } = renderField(null);
    await userEvent.click(field);
    await userEvent.type(field, typed);
    await userEvent.tab();
    await userEvent.click(box);

    expect(onChange.mock.calls).toEqual([[null]]);
    expect(box).not.toBeChecked();
    expect(field).toHaveFocus();
    expect(field).toHaveValue('');
  });
});
