import { EMAIL_PATTERN, fieldError, formErrors, shownErrors, type FormRules } from './fieldRules';

describe('e-mail pattern', () => {
  test.each([
    'a@b',
    'name.surname@mail.example.mn',
    "a.b!c#d$e%f&g'h*i+j/k=l?m^n_o`p{q|r}s~t-u@x.io",
    '.leading.dot.@example.com',
    `x@${'a'.repeat(63)}.com`,
    'x@a-b.c-d',
    'X@EXAMPLE.COM',
    '1@2.3',
  ])('accepts %s', (address) => {
    expect(EMAIL_PATTERN.test(address)).toBe(true);
  });

  test.each([
    ['no at sign', 'name.example.com'],
    ['empty local part', '@example.com'],
    ['empty domain', 'name@'],
    ['two at signs', 'a@b@c.com'],
    ['label of 64 characters', `x@${'a'.repeat(64)}.com`],
    ['label starting with a hyphen', 'x@-a.com'],
    ['label ending with a hyphen', 'x@a-.com'],
    ['empty label between dots', 'x@a..com'],
    ['trailing dot', 'x@example.com.'],
    ['accented letter in the local part', 'jérôme@example.com'],
    ['Cyrillic letter in the domain', 'x@пример.mn'],
    ['space', 'a b@example.com'],
    ['parenthesis', 'a(b)@example.com'],
    ['underscore in a label', 'x@a_b.com'],
    ['leading space', ' a@b.com'],
  ])('refuses %s', (_case, address) => {
    expect(EMAIL_PATTERN.test(address)).toBe(false);
  });
});

describe('fieldError', () => {
  const values = { password: 'secret12' };
  test.each([
    { rules: ['required'] as const, value: '', error: 'validation.empty' },
    { rules: ['required'] as const, value: ' ', error: undefined },
    { rules: ['email'] as const, value: '', error: undefined },
    { rules: ['email'] as const, value: 'nope', error: 'validation.email' },
    { rules: ['required', 'email'] as const, value: '', error: 'validation.empty' },
    { rules: ['required', 'email'] as const, value: 'nope', error: 'validation.email' },
    { rules: ['required', 'email'] as const, value: 'a@b.mn', error: undefined },
    { rules: ['min8'] as const, value: '1234567', error: 'validation.min8' },
    { rules: ['min8'] as const, value: '12345678', error: undefined },
    // Characters, not UTF-16 units: seven emoji are seven characters.
    { rules: ['min8'] as const, value: '😀'.repeat(7), error: 'validation.min8' },
    { rules: ['required', 'min8'] as const, value: '', error: 'validation.empty' },
    { rules: [{ equals: 'password' }], value: 'secret12', error: undefined },
    { rules: [{ equals: 'password' }], value: 'secret1', error: 'validation.passwordMismatch' },
    { rules: [{ equals: 'password' }], value: '', error: 'validation.passwordMismatch' },
  ])('$value against $rules gives $error', ({ rules, value, error }) => {
    expect(fieldError(value, rules, values)).toBe(error);
  });

  test('the first broken rule of the list wins, whatever the order', () => {
    expect(fieldError('short', ['min8', { equals: 'password' }], values)).toBe('validation.min8');
    expect(fieldError('short', [{ equals: 'password' }, 'min8'], values)).toBe('validation.passwordMismatch');
  });
});

describe('formErrors and shownErrors', () => {
  type Field = 'email' | 'password' | 'repeat';
  const rules: FormRules<Field> = {
    email: ['required', 'email'],
    password: ['required', 'min8'],
    repeat: [{ equals: 'password' }],
  };

  test('the repeated field follows the other field as it changes', () => {
    expect(formErrors({ email: 'a@b.mn', password: 'longenough', repeat: 'longenough' }, rules)).toEqual({});
    expect(formErrors({ email: 'a@b.mn', password: 'longenough!', repeat: 'longenough' }, rules)).toEqual({
      repeat: 'validation.passwordMismatch',
    });
  });

  const errors = formErrors({ email: 'x', password: '', repeat: 'y' }, rules);

  test.each([
    { touched: [], submitted: false, shown: {} },
    { touched: ['email'], submitted: false, shown: { email: 'validation.email' } },
    { touched: ['password', 'repeat'], submitted: false, shown: { password: 'validation.empty', repeat: 'validation.passwordMismatch' } },
    {
      touched: [],
      submitted: true,
      shown: { email: 'validation.email', password: 'validation.empty', repeat: 'validation.passwordMismatch' },
    },
  ] as const)('touched $touched, submitted $submitted shows $shown', ({ touched, submitted, shown }) => {
    expect(shownErrors(errors, new Set<Field>(touched), submitted)).toEqual(shown);
  });
});
