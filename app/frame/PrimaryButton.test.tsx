import { fireEvent, screen } from '@testing-library/react';
import { renderWithProviders } from '../test/render';
import { PrimaryButton } from './PrimaryButton';

test.each([
  { loading: false, disabled: false, presses: 1, label: true },
  { loading: true, disabled: false, presses: 0, label: false },
  { loading: false, disabled: true, presses: 0, label: true },
])(
  'loading $loading, disabled $disabled: the label shows ($label) and a press counts $presses',
  ({ loading, disabled, presses, label }) => {
    const press = vi.fn();
    renderWithProviders(<PrimaryButton title="login" loading={loading} disabled={disabled} onClick={press} />);
    const button = screen.getByRole('button', { name: 'login' });
    fireEvent.click(button);
    expect(press).toHaveBeenCalledTimes(presses);
    expect(button.querySelector('svg[data-icon="circle-notch"]') === null).toBe(label);
  },
);

test.each([
  { type: undefined, submits: 0 },
  { type: 'submit' as const, submits: 1 },
])('in a form, a button of type $type submits it $submits times', ({ type, submits }) => {
  const submit = vi.fn();
  renderWithProviders(
    <form
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <PrimaryButton title="go" type={type} />
    </form>,
  );
  fireEvent.click(screen.getByRole('button', { name: 'go' }));
  expect(submit).toHaveBeenCalledTimes(submits);
});
