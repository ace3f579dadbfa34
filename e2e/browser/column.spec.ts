import type { Page } from '@playwright/test';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';

const en = catalogues['en-us'];

async function startRun(page: Page, exercise: string, settings: Record<string, unknown>) {
  await seedStore(page, {
    general: { exercise, program: null, sound: false, language: 'en-us', mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    ...settings,
  });
  await page.goto('/exercise');
}

const numbersShown = async (page: Page) =>
  (await page.getByTestId('column-number').allTextContents()).map((text) => BigInt(text));
const writtenAnswer = (page: Page) =>
  page
    .getByTestId('answer-cell')
    .evaluateAll((cells) => cells.map((cell) => (cell as HTMLInputElement).value || ' ').join(''));

/** Per problem block of the results: its verdicts (mark and answer box) and the given answer. */
const resultBlocks = (page: Page) =>
  page.getByRole('group', { name: new RegExp(`^${en.problem} - \\d+$`) }).evaluateAll((blocks) =>
    blocks.map((block) => {
      const marked = [...block.querySelectorAll('[data-verdict]')];
      const verdicts = [...new Set(marked.map((element) => element.getAttribute('data-verdict')))];
      return { verdicts, given: marked.at(-1)?.textContent?.trim() };
    }),
  );

/**
 * Answers every problem of the run: reads the numbers on the screen, computes the answer exactly,
 * types its digits in the order the exercise expects and checks what the cells show.
 */
async function answerAll(
  page: Page,
  problemCount: number,
  solve: (numbers: bigint[]) => bigint,
  typingOrder: (answer: string) => string,
) {
  const answers: string[] = [];
  for (let problem = 1; problem <= problemCount; problem += 1) {
    const counter = page.getByText(`${en.problem}: ${problem}/${problemCount}`);
    await expect(counter).toBeVisible({ timeout: 10_000 });
    const answer = solve(await numbersShown(page)).toString();
    await expect(page.getByTestId('answer-cell')).toHaveCount(answer.length);
    await page.keyboard.type(typingOrder(answer));
    await expect.poll(() => writtenAnswer(page)).toBe(answer);
    await page.keyboard.press('Enter');
    answers.push(answer);
  }
  return answers;
}

async function expectAllCorrect(page: Page, answers: string[]) {
  await expect(page.getByText(`${en.result.correct}: ${answers.length}`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 0`)).toBeVisible();
  expect(await resultBlocks(page)).toEqual(answers.map((given) => ({ verdicts: ['correct'], given })));
  const time = new RegExp(`^${en.result.time}: \\d+\\.\\d{2} ${en.settings.sec}$`);
  await expect(page.getByText(time)).toBeVisible();
}

test('ten-digit addition: every sum written from the right, group by group, is correct', async ({ page }) => {
  const problemCount = 3;
  await startRun(page, 'addition10', {
    addition10Settings: { direction: 'rightToLeft', problemCount, column: 4, digits: 10, numberCount: 10, speed: 600 },
  });
  const sum = (numbers: bigint[]) => numbers.reduce((total, number) => total + number, 0n);
  // Groups of four counted from the right; the rightmost group is written first, each from its left end.
  const groupsFromTheRight = (answer: string) => {
    const groups: string[] = [];
    for (let end = answer.length; end > 0; end -= 4) groups.push(answer.slice(Math.max(0, end - 4), end));
    return groups.join('');
  };

  const answers = await answerAll(page, problemCount, (numbers) => {
    expect(numbers).toHaveLength(10);
    expect(numbers.every((number) => number.toString().length === 10)).toBe(true);
    return sum(numbers);
  }, groupsFromTheRight);
  await expectAllCorrect(page, answers);
});

test('multiplication: eight-digit factors, sixteen-digit products exact, written from the right', async ({ page }) => {
  const problemCount = 3;
  await startRun(page, 'multiplication', {
    multiplicationSettings: {
      problemCount,
      multiplierDigit: 8,
      multiplierDigit2: 8,
      speed: 0,
      numbers: Array.from({ length: 9 }, (_, i) => ({ value: i + 1, selected: true })),
      direction: 'rightToLeft',
    },
  });
  const reversed = (answer: string) => [...answer].reverse().join('');

  const answers = await answerAll(page, problemCount, ([multiplicand, multiplier, ...rest]) => {
    expect(rest).toEqual([]);
    return multiplicand * multiplier;
  }, reversed);
  await expectAllCorrect(page, answers);
});

test('finishing early keeps the answer being written and leaves the later problems unanswered', async ({ page }) => {
  await startRun(page, 'addition10', {
    addition10Settings: { direction: 'leftToRight', problemCount: 3, column: 2, digits: 3, numberCount: 2, speed: 0 },
  });
  await expect(page.getByText(`${en.problem}: 1/3`)).toBeVisible({ timeout: 10_000 });
  await page.keyboard.type('12');
  await page.getByRole('button', { name: en.finish }).click();

  await expect(page.getByText(`${en.result.wrong}: 3`)).toBeVisible();
  expect(await resultBlocks(page)).toEqual(
    ['12', '-', '-'].map((given) => ({ verdicts: ['wrong'], given })),
  );
});

test('a multiplication time limit moves on to the next problem with what was written', async ({ page }) => {
  await startRun(page, 'multiplication', {
    multiplicationSettings: {
      problemCount: 2,
      multiplierDigit: 2,
      multiplierDigit2: 1,
      speed: 2,
      numbers: Array.from({ length: 9 }, (_, i) => ({ value: i + 1, selected: true })),
      direction: 'leftToRight',
    },
  });
  // Two seconds per problem; the answer is written without Enter.
  await expect(page.getByText(`${en.problem}: 1/2`)).toBeVisible({ timeout: 10_000 });
  const [multiplicand, multiplier] = await numbersShown(page);
  const product = (multiplicand * multiplier).toString();
  await page.keyboard.type(product);
  await expect(page.getByText(`${en.problem}: 2/2`)).toBeVisible({ timeout: 4_000 });
  await expect.poll(() => writtenAnswer(page)).toMatch(/^ +$/);
  await expect(page.getByText(`${en.result.correct}: 1`)).toBeVisible({ timeout: 4_000 });
  expect(await resultBlocks(page)).toEqual([
    { verdicts: ['correct'], given: product },
    { verdicts: ['wrong'], given: '-' },
  ]);
});
