import { capitalised, formatDate, weekdayLabel, weekdayOfKey } from './weekdays';

test.each([
  ['2024-02-29', 'YYYY-MM-DD', '2024-02-29'],
  ['2024-02-29', 'DD-MM-YYYY', '29-02-2024'],
  ['1600-01-05', 'DD-MM-YYYY', '05-01-1600'],
  ['2099-12-31', 'DD-MM-YYYY', '31-12-2099'],
] as const)('%s in the format %s reads %s', (date, format, expected) => {
  expect(formatDate(date, format)).toBe(expected);
});

test.each([
  ['1', '1'],
  ['4', '4'],
  ['7', '7'],
  ['8', null],
  ['9', null],
  ['0', null],
  ['a', null],
  ['Enter', null],
  [' ', null],
])('the key %j answers %j', (key, expected) => {
  expect(weekdayOfKey(key)).toBe(expected);
});

test.each([
  [1n, 'monday'],
  [4n, 'thursday'],
  [7n, 'sunday'],
  [0n, null],
  [8n, null],
  [null, null],
])('weekday %s is labelled %j', (value, expected) => {
  expect(weekdayLabel(value)).toBe(expected);
});

test.each([
  ['monday', 'Monday'],
  ['даваа', 'Даваа'],
  ['дүйсенбі', 'Дүйсенбі'],
  ['', ''],
])('%j capitalised is %j', (text, expected) => {
  expect(capitalised(text)).toBe(expected);
});
