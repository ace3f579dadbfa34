import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import {
  demoGraduate,
  demoStudents,
  demoTeacher,
  expect,
  signInDemoStudent,
  test,
  unconfirmedGraduate,
} from './centre';
import { catalogues, seedStore } from './fixtures';

const en = catalogues['en-us'];
const button = (text: string) => ({ name: new RegExp(`^${text}$`, 'i') });

/** The entrance code of the build under test, read where the build reads it. */
const TEACHER_ENTRANCE_CODE = /^VITE_TEACHER_ENTRANCE_CODE=(\d{6})$/m.exec(
  readFileSync(new URL('../../app/.env', import.meta.url), 'utf8'),
)![1];

// Flows that end on the program list leave its token check in flight; its answer no longer matters.
test.afterEach(async ({ page }) => {
  await page.unrouteAll({ behavior: 'ignoreErrors' });
});

/** A first start in English in the given mode, nobody signed in. */
async function start(page: Page, mode = 'student') {
  await seedStore(page, { general: { exercise: null, program: null, sound: false, language: 'en-us', mode } });
}

/** What the app kept in local storage: its store's slices, and the token keys. */
async function stored(page: Page) {
  return page.evaluate(() => {
    const store = JSON.parse(localStorage.getItem('persist:zintaro-math') ?? '{}');
    const slice = (name: string) => (store[name] ? JSON.parse(store[name]) : undefined);
    return {
      user: slice('user'),
      students: slice('students'),
      general: slice('general'),
      refreshToken: localStorage.getItem('refreshToken'),
      studentTokens: JSON.parse(localStorage.getItem('studentTokens') ?? '{}'),
    };
  });
}

/** The student-code screen, ready for keys. */
async function openCodeScreen(page: Page) {
  await page.goto('/students/add');
  await expect(page.getByText(en.auth.enterStudentCode)).toBeVisible();
}

async function closeMessage(page: Page, text: string) {
  const dialog = page.getByRole('dialog');
  await expect(dialog).toContainText(text);
  await dialog.getByRole('button', button(en.close)).click();
  await expect(dialog).toBeHidden();
}

async function graduateSignIn(page: Page, email: string, password: string) {
  await page.getByLabel(en.auth.email).fill(email);
  await page.getByLabel(en.auth.password).fill(password);
  await page.getByRole('button', button(en.auth.login)).click();
}

test('a child adds itself with its code and a character, picks its card and reaches its programs', async ({ page }) => {
  const child = demoStudents[1];
  await start(page);
  await page.goto('/');
  await page.getByRole('button', button(en.student)).click();
  await page.getByRole('button', { name: en.addStudent }).click();
  await expect(page.getByText(en.auth.enterStudentCode)).toBeVisible();

  await page.getByRole('radio', { name: `${en.auth.chooseAvatar} 4` }).click();
  await page.keyboard.type(child.code);
  await page.getByRole('button', button(en.continue)).click();
  await closeMessage(page, `Student code ${child.code} was successfully registered`);

  await expect(page).toHaveURL(/\/students$/);
  const kept = await stored(page);
  expect(kept.students).toEqual([
    expect.objectContaining({ id: child.id, code: child.code, firstName: child.firstName, character: 3 }),
  ]);
  expect(Object.keys(kept.studentTokens)).toEqual([child.id]);
  expect(kept.user.loggedIn).toBe(false);

  await page.getByRole('button', { name: `${child.firstName} ${child.lastName}`, exact: true }).click();
  await expect(page).toHaveURL(/\/programs$/);
  await expect(page.getByText(child.firstName, { exact: true })).toBeVisible();
  expect((await stored(page)).refreshToken).toBe(kept.studentTokens[child.id].refreshToken);
});

test('a code the centre does not know adds nobody', async ({ page }) => {
  await start(page);
  await openCodeScreen(page);
  await page.keyboard.type('000000');
  await page.keyboard.press('Enter');
  await closeMessage(page, en.error.notFound);
  await expect(page).toHaveURL(/\/students\/add$/);
  expect((await stored(page)).students).toEqual([]);
});

test('a graduate registers, confirms with the mailed code, signs in and signs out', async ({ page, centre }) => {
  const email = 'new.graduate@zintaro.example';
  await start(page, 'graduated');
  await page.goto('/');
  await page.getByRole('button', button(en.graduated)).click();
  await page.getByRole('button', { name: en.auth.register }).click();

  await page.getByLabel(en.auth.email).fill(email);
  await page.getByLabel(en.auth.name, { exact: true }).fill('Saruul Bat');
  await page.getByLabel(en.auth.password, { exact: true }).fill('numbers-2024');
  await page.getByLabel(en.auth.repeatPassword).fill('numbers-2024');
  await page.keyboard.press('Enter');

  await expect(page).toHaveURL(/\/graduated\/register\/confirm$/);
  await expect(page.getByText(email)).toBeVisible();
  await page.getByPlaceholder(en.userConfirm.confirmCode).fill(await centre.lastCode(email, 'activation'));
  await page.getByRole('button', button(en.confirm)).click();
  await closeMessage(page, en.auth.successRegister);

  await expect(page).toHaveURL(/\/graduated\/login$/);
  await graduateSignIn(page, email, 'numbers-2024');
  await expect(page).toHaveURL(/\/programs$/);
  expect((await stored(page)).user).toMatchObject({ fullName: 'Saruul Bat', email, loggedIn: true });

  await page.getByText('Saruul', { exact: true }).click();
  await expect(page).toHaveURL(/\/profile$/);
  await page.getByRole('button', button(en.auth.logout)).click();
  await expect(page).toHaveURL(/\/$/);
  const kept = await stored(page);
  expect(kept.user.loggedIn).toBe(false);
  expect(kept.refreshToken).toBeNull();
  expect(kept.general.mode).toBe('graduated');
});

test('an unconfirmed graduate is led to the confirmation, asks for a new code and then signs in', async ({ page, centre }) => {
  const { email, password } = unconfirmedGraduate;
  await start(page, 'graduated');
  await page.goto('/graduated/login');
  await graduateSignIn(page, email, password);
  await closeMessage(page, en.error.notActivated);

  await expect(page).toHaveURL(/\/graduated\/register\/confirm$/);
  const resend = page.getByRole('button', { name: 'click here' });
  await expect(resend).toBeEnabled();
  const mailsBefore = (await centre.outbox(email)).length;
  await resend.click();
  await expect(page.getByText('01:00')).toBeVisible();
  await expect(resend).toBeDisabled();
  await expect.poll(async () => (await centre.outbox(email)).length).toBe(mailsBefore + 1);

  await page.getByPlaceholder(en.userConfirm.confirmCode).fill(await centre.lastCode(email, 'activation'));
  await page.getByRole('button', button(en.confirm)).click();
  await closeMessage(page, en.auth.successRegister);
  await graduateSignIn(page, email, password);
  await expect(page).toHaveURL(/\/programs$/);
});

test('a forgotten password is replaced with the mailed recovery code', async ({ page, centre }) => {
  const { email } = demoGraduate;
  await start(page, 'graduated');
  await page.goto('/graduated/login');
  await page.getByRole('button', { name: 'Forgot password?' }).click();
  await page.getByLabel(en.auth.email).fill(email);
  await page.getByRole('button', button(en.continue)).click();

  await expect(page).toHaveURL(/\/graduated\/forgot\/confirm$/);
  await page.getByLabel(en.forgotConfirm.verificationCode).fill(await centre.lastCode(email, 'recovery'));
  await page.getByLabel(en.forgotConfirm.newPassword, { exact: true }).fill('fresh-start-1');
  await page.getByLabel(en.forgotConfirm.newPasswordConfirm).fill('fresh-start-1');
  await page.keyboard.press('Enter');
  await closeMessage(page, en.auth.successChangePassword);

  await graduateSignIn(page, email, demoGraduate.password);
  await closeMessage(page, en.error.badCredentials);
  await page.getByLabel(en.auth.password).fill('fresh-start-1');
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/\/programs$/);
});

test('a teacher types the entrance code on the student-code screen and signs in', async ({ page }) => {
  await start(page);
  await openCodeScreen(page);
  await page.keyboard.type(TEACHER_ENTRANCE_CODE);
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/\/teacher\/login$/);

  await page.getByLabel(en.auth.email).fill(demoTeacher.email);
  await page.getByLabel(en.auth.password).fill(demoTeacher.password);
  await page.getByRole('button', button(en.login)).click();
  await expect(page).toHaveURL(/\/programs$/);
  const kept = await stored(page);
  expect(kept.general.mode).toBe('teacher');
  expect(kept.user).toEqual({ id: demoTeacher.id, fullName: demoTeacher.fullName, loggedIn: true });
});

test('a student whose sign-in the centre revoked leaves the device when the program list opens', async ({ page, centre }) => {
  await signInDemoStudent(page, centre);
  expect(await centre.revokeTokens('student', demoStudents[0].code)).toBeGreaterThan(0);
  await page.goto('/programs');

  // The token check meets the revoked sign-in: the renewal is refused and the student is gone.
  await expect(page).toHaveURL(/\/$/);
  await expect.poll(async () => (await stored(page)).students).toEqual([]);
  const kept = await stored(page);
  expect(kept.user.loggedIn).toBe(false);
  expect(kept.studentTokens).toEqual({});
  expect(kept.refreshToken).toBeNull();
});

test('offline, adding a student shows the offline screen until the connection is back', async ({ page, context }) => {
  await start(page);
  await page.goto('/students');
  // The screen's code comes after the page has loaded; offline, it could not come any more.
  await expect(page.getByRole('button', { name: en.addStudent })).toBeVisible();
  await context.setOffline(true);
  await page.getByRole('button', { name: en.addStudent }).click();
  await expect(page.getByText(en.error.checkInternet)).toBeVisible();

  await page.getByRole('button', { name: 'back' }).click();
  await context.setOffline(false);
  await page.getByRole('button', { name: en.addStudent }).click();
  await expect(page.getByText(en.auth.enterStudentCode)).toBeVisible();
});
