// @vitest-environment node
// The documents are checked from their bytes with poppler's tools: pages, text and where it
// stands, fonts, and a few pixels of the grey answer boxes and table headers.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sheetCodeFromNumber } from '../sheetCode';
import type { FlashedRow, WorksheetData } from '../worksheetData';
import { buildWorksheetPdf } from './buildWorksheetPdf';
import type { WorksheetLocale } from './documentInfo';
import { cm } from './geometry';
import { WorksheetRenderError } from './renderError';

// The fonts and the logo as the assets build provides them to the application.
function served(path: string): Buffer {
  const file = new URL(`../../../build/public/${path}`, import.meta.url);
  if (!existsSync(file)) throw new Error(`${file.pathname} is missing: run "make assets" first`);
  return readFileSync(file);
}
const resources = {
  regular: served('fonts/Rubik-Regular.ttf'),
  medium: served('fonts/Rubik-Medium.ttf'),
  logo: served('images/logo2.png'),
};

const locale: WorksheetLocale = {
  language: 'mn-MN',
  created: new Date('2025-03-04T05:06:07Z'),
  sheetCodeLabel: 'Хуудасны код',
};
const CODE = sheetCodeFromNumber(0x1abcde);
const CODE_LINE = `Хуудасны код: ${CODE}`;

let folder: string;
beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), 'worksheet-'));
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

interface Word {
  readonly text: string;
  readonly xMin: number;
  readonly xMax: number;
  readonly yMin: number;
  readonly yMax: number;
}

interface Pdf {
  readonly file: string;
  readonly pages: number;
  /** Words of a page (from 1) as pdftotext reads them, with their boxes in points. */
  words(page: number): Word[];
  lines(page: number): string[];
}

const run = (tool: string, ...args: string[]) => execFileSync(tool, args, { encoding: 'utf8' });
const WORD = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g;

async function render(data: WorksheetData, onLocale = locale): Promise<Pdf> {
  const bytes = await buildWorksheetPdf(data, resources, onLocale);
  const file = join(folder, `${data.kind}-${Math.random().toString(36).slice(2)}.pdf`);
  writeFileSync(file, bytes);
  const pageText = (page: number, ...options: string[]) =>
    run('pdftotext', ...options, '-f', `${page}`, '-l', `${page}`, file, '-');
  return {
    file,
    pages: Number(/^Pages:\s+(\d+)$/m.exec(run('pdfinfo', file))?.[1]),
    words: (page) =>
      [...pageText(page, '-bbox').matchAll(WORD)].map(([, xMin, yMin, xMax, yMax, text]) => ({
        text,
        xMin: Number(xMin),
        yMin: Number(yMin),
        xMax: Number(xMax),
        yMax: Number(yMax),
      })),
    lines: (page) =>
      pageText(page)
        .split('\n')
        .filter((line) => line.trim() !== '' && line !== '\f'),
  };
}

interface Greymap {
  /** The grey level (0 black, 255 white) at a point given in points. */
  at(x: number, y: number): number;
  /** The darkest grey inside a word's box: whether its text is drawn in black. */
  darkest(word: Word): number;
}

/** A page rendered at 72 dpi, one pixel per point. */
function greymap(pdf: Pdf, page: number): Greymap {
  const args = ['-gray', '-r', '72', '-f', `${page}`, '-l', `${page}`, pdf.file];
  const image = execFileSync('pdftoppm', args);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(image.toString('latin1', 0, 40));
  if (!header) throw new Error('pdftoppm gave no greymap');
  const at = (x: number, y: number) =>
    image[header[0].length + Math.round(y) * Number(header[1]) + Math.round(x)];
  return {
    at,
    darkest: (word) => {
      let darkest = 255;
      for (let y = Math.ceil(word.yMin); y < word.yMax; y += 1) {
        for (let x = Math.ceil(word.xMin); x < word.xMax; x += 1) {
          darkest = Math.min(darkest, at(x, y));
        }
      }
      return darkest;
    },
  };
}

const range = (from: number, to: number) =>
  Array.from({ length: to - from + 1 }, (_, index) => from + index);
const middleY = (word: Word) => (word.yMin + word.yMax) / 2;

/** The numbers of the "n)" labels, line by line, left to right. */
const labels = (words: Word[]) =>
  words
    .filter((word) => /^\d+\)$/.test(word.text))
    .sort((a, b) => Math.round(a.yMin) - Math.round(b.yMin) || a.xMin - b.xMin)
    .map((word) => Number.parseInt(word.text, 10));

function addition10(count: number, numbersEach = 5): WorksheetData {
  const problems = range(1, count).map((n) =>
    range(1, numbersEach).map((k) => BigInt(1e9 + 1e6 * k + n)),
  );
  const answers = problems.map((numbers) => numbers.reduce((a, b) => a + b, 0n));
  return { kind: 'addition10', code: CODE, problems, answers };
}

function multiplication(count: number): WorksheetData {
  const problems = range(1, count).map((n) => ({
    number1: BigInt(1000 + n),
    number2: BigInt(10 + (n % 90)),
  }));
  const answers = problems.map(({ number1, number2 }) => number1 * number2);
  return { kind: 'multiplication', code: CODE, problems, answers };
}

/** Dates of January 2024, whose first day was a Monday. */
function calendar(count: number): Extract<WorksheetData, { kind: 'humanCalendar' }> {
  const days = range(0, count - 1).map((n) => n % 28);
  return {
    kind: 'humanCalendar',
    code: CODE,
    problems: days.map((day) => `2024-01-${String(day + 1).padStart(2, '0')}`),
    answers: days.map((day) => BigInt((day % 7) + 1)),
  };
}

describe('pages, titles and continuous numbering', () => {
  test.each([
    {
      name: '13 ten-digit problems: 2 problem pages and 1 answer page',
      data: addition10(13),
      titles: ['10 оронтой тоо', '10 оронтой тоо', '10 оронтой тоо - Хариу'],
      numbers: [range(1, 12), [13], range(1, 13)],
    },
    {
      name: '55 multiplication problems: 3 problem pages and 2 answer pages',
      data: multiplication(55),
      titles: ['Үржих', 'Үржих', 'Үржих', 'Үржих - Хариу', 'Үржих - Хариу'],
      numbers: [range(1, 24), range(25, 48), range(49, 55), range(1, 54), [55]],
    },
  ])('$name', async ({ data, titles, numbers }) => {
    const pdf = await render(data);
    expect(pdf.pages).toBe(titles.length);
    for (const [index, title] of titles.entries()) {
      expect(pdf.lines(index + 1).slice(0, 2)).toEqual([title, CODE_LINE]);
      expect(labels(pdf.words(index + 1))).toEqual(numbers[index]);
    }
  });

  test('120 calendar problems: a problem and an answer page, tables of 50, 50 and 20', async () => {
    const data = calendar(120);
    const pdf = await render(data);
    expect(pdf.pages).toBe(2);
    expect(pdf.lines(1).slice(0, 2)).toEqual(['Хүн хуанли', CODE_LINE]);
    expect(pdf.lines(2).slice(0, 2)).toEqual(['Хүн хуанли - Хариу', CODE_LINE]);
    for (const page of [1, 2]) {
      const words = pdf.words(page).filter((word) => word.yMin > cm(3.5));
      // Tables start at 1, 7.5 and 14 cm; columns "№" 1.5 cm, "Өдөр" 3 cm, "Хариу" 1.5 cm.
      const column = (table: number, from: number, to: number) => {
        const left = cm(1 + 6.5 * table);
        return words
          .filter((word) => {
            const middle = (word.xMin + word.xMax) / 2;
            return middle > left + cm(from) && middle < left + cm(to);
          })
          .map((word) => word.text);
      };
      [range(1, 50), range(51, 100), range(101, 120)].forEach((numbers, table) => {
        expect(column(table, 0, 1.5)).toEqual(['№', ...numbers.map(String)]);
        const dates = numbers.map((n) => data.problems[n - 1]);
        const answers = numbers.map((n) => data.answers[n - 1].toString());
        expect(column(table, 1.5, 4.5)).toEqual(['Өдөр', ...dates]);
        expect(column(table, 4.5, 6)).toEqual(['Хариу', ...(page === 1 ? [] : answers)]);
      });
      // Rows are 0.48 cm high, the header row starting 1 cm below the page's header row.
      const row51 = words.find((word) => word.text === '51')!;
      expect((middleY(row51) - cm(4)) / cm(0.48)).toBeCloseTo(1.5, 1);
      const pixels = greymap(pdf, page);
      expect(pixels.at(cm(1.2), cm(4.24))).toBeCloseTo(0xbb, -1);
      // Header and body text stay black, on the grey header cells as on white.
      for (const text of ['№', 'Өдөр', 'Хариу', '51', data.problems[119]]) {
        expect(pixels.darkest(words.find((word) => word.text === text)!)).toBeLessThan(80);
      }
    }
  });
});

describe('the problem grid', () => {
  test('a 4-by-2-digit problem: digit cells, the shorter number under the last two', async () => {
    const pdf = await render({
      kind: 'multiplication',
      code: CODE,
      problems: [
        { number1: 4321n, number2: 98n },
        { number1: 7n, number2: 12345678n },
        { number1: 55n, number2: 5n },
        { number1: 1n, number2: 1n },
      ],
      answers: [423458n, 86419746n, 275n, 1n],
    });
    const words = pdf.words(1);
    const word = (text: string) => words.find((candidate) => candidate.text === text)!;
    const [top, bottom] = [word('4321'), word('98')];
    // Each digit (6.19 pt wide at 10 pt) is centred in its 0.3 cm cell; the last cell ends at the
    // block's right edge, 6 cm from the margin.
    const inset = (cm(0.3) - 6.19) / 2;
    expect(top.xMin).toBeCloseTo(cm(7) - 4 * cm(0.3) + inset, 1);
    expect(top.xMax).toBeCloseTo(cm(7) - inset, 1);
    expect(bottom.xMin).toBeCloseTo(cm(7) - 2 * cm(0.3) + inset, 1);
    expect(bottom.xMax).toBeCloseTo(top.xMax, 1);
    // Blocks at 0, 6.5 and 13 cm from the margin, the sign indented 1 cm and centred against
    // the two numbers.
    expect([word('1)'), word('2)'), word('3)')].map((label) => label.xMin)).toEqual(
      [cm(1), cm(7.5), cm(14)].map((x) => expect.closeTo(x, 1)),
    );
    const signs = words.filter((candidate) => candidate.text === 'x');
    const signLefts = signs.map((sign) => Math.round(sign.xMin)).sort();
    expect(signLefts).toEqual([cm(2), cm(2), cm(8.5), cm(15)].map(Math.round).sort());
    expect(middleY(signs[0])).toBeCloseTo(top.yMax, 0);
    // The title at the right margin, the code under it on the bottom of the 1.5 cm header row, and
    // the grid 1 cm below that row.
    expect(word('Үржих').xMax).toBeCloseTo(cm(20), 0);
    expect(word(CODE).xMax).toBeCloseTo(cm(20), 0);
    expect(word(CODE).yMin).toBeGreaterThan(word('Үржих').yMax);
    expect(word(CODE).yMax).toBeLessThan(cm(3));
    expect(word('1)').yMin).toBeCloseTo(cm(4), 0);
    // The grey answer box under the rule, across the indented width.
    const pixels = greymap(pdf, 1);
    const boxMiddle = bottom.yMax + cm(0.0125) + cm(0.25);
    expect(pixels.at(cm(2.1), boxMiddle)).toBeCloseTo(0xcc, -1);
    expect(pixels.at(cm(6.9), boxMiddle)).toBeCloseTo(0xcc, -1);
    expect(pixels.at(cm(1.9), boxMiddle)).toBe(255);
    expect(pixels.at(cm(4), bottom.yMax + cm(0.6))).toBe(255);
  });

  test('ten-digit addition prints all numbers of a problem, right-aligned, by a "+"', async () => {
    const words = (await render(addition10(1))).words(1);
    const numbers = words.filter((word) => /^\d{10}$/.test(word.text));
    const expected = range(1, 5).map((k) => String(1e9 + 1e6 * k + 1));
    expect(numbers.map((word) => word.text)).toEqual(expected);
    expect(new Set(numbers.map((word) => word.xMax.toFixed(1))).size).toBe(1);
    const plus = words.find((word) => word.text === '+')!;
    expect(middleY(plus)).toBeCloseTo((numbers[0].yMin + numbers[4].yMax) / 2, 0);
  });

  test('twelve problems of ten numbers each fit on one page, answer boxes included', async () => {
    const pdf = await render(addition10(12, 10));
    expect(pdf.pages).toBe(2);
    const numbers = pdf.words(1).filter((word) => /^\d{10}$/.test(word.text));
    expect(numbers).toHaveLength(120);
    const lowest = Math.max(...numbers.map((word) => word.yMax));
    expect(lowest + cm(0.0125 + 0.5)).toBeLessThan(cm(29.7 - 1));
  });

  test('an answer stands 0.5 cm right of its number', async () => {
    const words = (await render(multiplication(3))).words(2);
    const label = words.find((word) => word.text === '2)')!;
    const answer = words[words.indexOf(label) + 1];
    expect(answer.text).toBe(String(1002n * 12n));
    expect(answer.xMin - label.xMax).toBeCloseTo(cm(0.5), 0);
  });
});

describe('the answer sheet of a live exam', () => {
  test('rows written as sums, subtracted numbers with their own sign, only the code above them', async () => {
    const rows: FlashedRow[] = [
      { numbers: [12n, 7n, -5n], result: 14n },
      { numbers: [50n, -7n, -3n], result: 40n },
      { numbers: [9n, 0n], result: 9n },
    ];
    const pdf = await render({ kind: 'answerSheet', code: CODE, rows });
    expect(pdf.pages).toBe(1);
    expect(pdf.lines(1)).toEqual([CODE_LINE, '1)', '12+7-5=14', '2)', '50-7-3=40', '3)', '9+0=9']);
    const words = pdf.words(1);
    const word = (text: string) => words.find((candidate) => candidate.text === text)!;
    expect(word('12+7-5=14').yMin).toBeCloseTo(cm(1.5), 0);
    // The code at the right margin, in the top margin above the first row.
    expect(word(CODE).xMax).toBeCloseTo(cm(20), 0);
    expect(word(CODE).yMax).toBeLessThan(cm(1.5) - 5);
  });

  test('long rows wrap between terms, and many rows flow onto further pages', async () => {
    const terms = range(1, 100).map((k) => BigInt(k % 2 ? 10000 + k : -(100 + k)));
    const long: FlashedRow = { numbers: terms, result: terms.reduce((a, b) => a + b, 0n) };
    const rows = range(1, 40).map((n) =>
      n % 5 === 0 ? long : { numbers: [BigInt(n), 1n], result: BigInt(n + 1) },
    );
    const pdf = await render({ kind: 'answerSheet', code: CODE, rows });
    expect(pdf.pages).toBeGreaterThan(1);
    const pages = range(1, pdf.pages);
    for (const page of pages) expect(pdf.lines(page)[0]).toBe(CODE_LINE);
    expect(pages.flatMap((page) => labels(pdf.words(page)))).toEqual(range(1, 40));
    const words = pages.flatMap((page) => pdf.words(page));
    for (const word of words) expect(word.yMax).toBeLessThan(cm(29.7 - 1.5) + 1);
    // Joined again, the lines of the fifth row give the whole sum: no number was cut.
    const at = (text: string) => words.findIndex((word) => word.text === text);
    const fifth = words.slice(at('5)') + 1, at('6)'));
    const sum = terms.map((term, k) => (k > 0 && term >= 0n ? `+${term}` : `${term}`)).join('');
    expect(fifth.length).toBeGreaterThan(1);
    expect(fifth.map((line) => line.text).join('')).toBe(`${sum}=${long.result}`);
    for (const line of fifth.slice(1)) expect(line.text).toMatch(/^[+=-]/);
  });
});

test.each([
  { data: multiplication(2), title: `Үржих · ${CODE}`, language: 'en-US', label: 'Sheet code' },
  { data: { kind: 'answerSheet', code: CODE, rows: [] } as WorksheetData, title: `Хариу · ${CODE}`, language: 'kk-MN', label: 'Парақ коды' },
])('the document carries its title ($title), language and date, and its viewer shows the title', async ({ data, title, language, label }) => {
  const created = new Date('2025-03-04T05:06:07Z');
  const pdf = await render(data, { language, created, sheetCodeLabel: label });
  // The code line speaks the reader's language too.
  expect(pdf.lines(1)[data.kind === 'answerSheet' ? 0 : 1]).toBe(`${label}: ${CODE}`);
  // Dates as poppler reads them, in universal time.
  const info = execFileSync('pdfinfo', ['-isodates', pdf.file], { encoding: 'utf8', env: { TZ: 'UTC' } });
  expect(info).toMatch(new RegExp(`^Title:\\s+${title}$`, 'm'));
  expect(info).toMatch(/^CreationDate:\s+2025-03-04T05:06:07Z$/m);
  // The catalogue (never compressed) names the language and asks for the title in the window.
  const bytes = readFileSync(pdf.file, 'latin1');
  expect(bytes).toContain(`/Lang (${language})`);
  expect(bytes).toMatch(/\/DisplayDocTitle true/);
});

test('fonts are the two Rubik faces, embedded as subsets', async () => {
  const pdf = await render(calendar(3));
  const fonts = run('pdffonts', pdf.file).split('\n').slice(2).filter(Boolean);
  const names = fonts.map((line) => line.split(/\s+/)[0].replace(/^[A-Z]{6}\+/, ''));
  expect(names.sort()).toEqual(['Rubik-Medium', 'Rubik-Regular']);
  for (const line of fonts) {
    expect(line).toMatch(/^[A-Z]{6}\+\S+\s+CID TrueType\s+Identity-H\s+yes yes yes/);
  }
});

describe('rendering', () => {
  test('draws in slices, reporting progress and letting other work run between', async () => {
    const shares: number[] = [];
    let turnsTaken = 0;
    const ticker = setInterval(() => (turnsTaken += 1), 0);
    const bytes = await buildWorksheetPdf(multiplication(1000), resources, locale, {
      onProgress: (share) => shares.push(share),
    });
    clearInterval(ticker);
    expect(new TextDecoder().decode(bytes.slice(0, 5))).toBe('%PDF-');
    expect(shares.length).toBeGreaterThan(2);
    expect(shares).toEqual([...shares].sort((a, b) => a - b));
    expect(shares.at(-1)).toBe(1);
    expect(turnsTaken).toBeGreaterThan(1);
  });

  test('a document that cannot be made rejects with an error to translate', async () => {
    const broken = { ...resources, regular: new Uint8Array([1, 2, 3]) };
    const failure = buildWorksheetPdf(multiplication(2), broken, locale);
    await expect(failure).rejects.toBeInstanceOf(WorksheetRenderError);
    await expect(failure).rejects.toMatchObject({ translationKey: 'error.worksheetRender' });
  });
});
