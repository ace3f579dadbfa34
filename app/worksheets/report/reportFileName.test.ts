import { reportFileName } from './reportFileName';

test.each([
  ['Anu Bat', 'Anu Bat 2026-03.pdf'],
  ['Тэмүүлэн Бат', 'Тэмүүлэн Бат 2026-03.pdf'],
  ['  Anu   Bat  ', 'Anu Bat 2026-03.pdf'],
  ['A/B\\C:D*E?F"G<H>I|J', 'A B C D E F G H I J 2026-03.pdf'],
  ['line\nbreak\ttab', 'line break tab 2026-03.pdf'],
  ['..hidden', 'hidden 2026-03.pdf'],
  ['Bat Jr.', 'Bat Jr 2026-03.pdf'],
  ['CON', 'CON 2026-03.pdf'],
  ['???', '2026-03.pdf'],
  ['', '2026-03.pdf'],
])('%j is saved as %j', (name, file) => {
  expect(reportFileName(name, '2026-03')).toBe(file);
});

test('a long name is cut between characters, under the 255 bytes a file system allows', () => {
  const cyrillic = reportFileName('Ө'.repeat(300), '2026-03');
  expect(cyrillic).toBe(`${'Ө'.repeat(100)} 2026-03.pdf`);
  const emoji = reportFileName('😀'.repeat(100), '2026-03');
  expect(emoji).toBe(`${'😀'.repeat(50)} 2026-03.pdf`);
  for (const file of [cyrillic, emoji]) expect(new TextEncoder().encode(file).length).toBeLessThan(255);
});
