// What the graduate endpoint does: accounts of the centre's graduates and their notifications.
import type { Graduate } from './accounts.js';
import { fail } from './errors.js';
import type { Notification } from './notifications.js';
import type { CodeCheck } from './outbox.js';
import { hashPassword, UNKNOWN_ACCOUNT_HASH, verifyPassword } from './secrets.js';
import type { Services } from './services.js';
import type { Session, TokenPair } from './sessions.js';
import * as check from './validate.js';

export interface UserReply {
  id: string;
  fullName: string;
  email: string;
  activated: boolean;
  userNo: string;
}

export interface UserLoginReply {
  status: 'success' | 'failed';
  reason: string | null;
  userData: (TokenPair & { user: UserReply }) | null;
}

export interface UserLoginInput {
  params: { username: string; password: string };
  userInfo?: { deviceName?: string | null; platform?: string | null; appVersion?: string | null } | null;
}

function userReply(graduate: Graduate): UserReply {
  const { id, fullName, email, activated, userNo } = graduate;
  return { id, fullName, email, activated, userNo };
}

function knownGraduate(services: Services, username: string): Graduate {
  const graduate = services.accounts.graduateByEmail(check.email('username', username));
  if (!graduate) throw fail('NOT_REGISTERED', 'No account is registered with this e-mail address.');
  return graduate;
}

function requireCodeAccepted(result: CodeCheck): void {
  if (result === 'none') throw fail('INVALID_CODE', 'No code has been sent, or it was already used.');
  if (result === 'wrong') throw fail('BAD_CODE', 'The code is not the one sent.');
  if (result === 'expired') throw fail('CODE_EXPIRED', 'The code has expired; ask for a new one.');
  // The program tells a void code as an expired one: either way the user asks for a new code.
  if (result === 'void') throw fail('CODE_EXPIRED', 'The code was tried wrongly too often; ask for a new one.');
}

const activationMail = (code: string, minutes: number) =>
  `Your ZinTaro Math activation code is ${code}. It is valid for ${minutes} minutes.`;
const recoveryMail = (code: string, minutes: number) =>
  `Your ZinTaro Math password recovery code is ${code}. It is valid for ${minutes} minutes.`;

export async function registerUser(
  services: Services,
  args: { username: string; password: string; name: string },
): Promise<UserReply> {
  const email = check.email('username', args.username);
  const password = check.newPassword('password', args.password);
  const fullName = check.personName('name', args.name);
  if (services.accounts.graduateByEmail(email)) {
    throw fail('ALREADY_REGISTERED', 'An account is already registered with this e-mail address.');
  }
  const passwordHash = await hashPassword(password);
  // Checked again after hashing: another registration of the address may have finished meanwhile.
  if (services.accounts.graduateByEmail(email)) {
    throw fail('ALREADY_REGISTERED', 'An account is already registered with this e-mail address.');
  }
  const graduate = services.accounts.addGraduate({ email, fullName, passwordHash });
  services.outbox.sendCode(email, 'activation', activationMail);
  return userReply(graduate);
}

export async function userLogin(services: Services, input: UserLoginInput): Promise<UserLoginReply> {
  const email = check.email('username', input.params.username);
  const password = check.passwordAttempt('password', input.params.password);
  const clientInfo = {
    deviceName: check.optionalText('deviceName', input.userInfo?.deviceName, 200),
    platform: check.optionalText('platform', input.userInfo?.platform, 200),
    appVersion: check.optionalText('appVersion', input.userInfo?.appVersion, 50),
  };
  const graduate = services.accounts.graduateByEmail(email);
  const passwordMatches = await verifyPassword(password, graduate?.passwordHash ?? UNKNOWN_ACCOUNT_HASH);
  if (!graduate || !passwordMatches) throw fail('BAD_CREDENTIALS', 'The e-mail address or the password is wrong.');
  if (graduate.disabled) return { status: 'failed', reason: 'ACCOUNT_DISABLED', userData: null };
  if (!graduate.activated) throw fail('NOT_ACTIVATED', 'The account has not been confirmed yet.');
  const tokens = services.sessions.open({ kind: 'graduate', id: graduate.id }, JSON.stringify(clientInfo));
  return { status: 'success', reason: null, userData: { ...tokens, user: userReply(graduate) } };
}

export function activateUser(services: Services, args: { username: string; activationCode: string }): UserReply {
  const graduate = knownGraduate(services, args.username);
  const code = check.typedCode('activationCode', args.activationCode);
  requireCodeAccepted(services.outbox.useCode(graduate.email, 'activation', code));
  services.accounts.activateGraduate(graduate.id);
  services.notifications.add(
    graduate.id,
    'Тавтай морил',
    'Таны бүртгэл баталгаажлаа. ZinTaro Math-д амжилт хүсье!',
  );
  return userReply({ ...graduate, activated: true });
}

export function resendActivationCode(services: Services, args: { username: string }): boolean {
  const graduate = knownGraduate(services, args.username);
  if (graduate.activated) throw fail('ALREADY_REGISTERED', 'The account is already confirmed.');
  services.outbox.sendCode(graduate.email, 'activation', activationMail);
  return true;
}

export function recoverPassword(services: Services, args: { username: string }): boolean {
  const graduate = knownGraduate(services, args.username);
  if (!graduate.activated) throw fail('NOT_ACTIVATED', 'The account has not been confirmed yet.');
  services.outbox.sendCode(graduate.email, 'recovery', recoveryMail);
  return true;
}

export async function changeUserPassword(
  services: Services,
  args: { username: string; activationCode: string; password: string },
): Promise<boolean> {
  const graduate = knownGraduate(services, args.username);
  const code = check.typedCode('activationCode', args.activationCode);
  const passwordHash = await hashPassword(check.newPassword('password', args.password));
  requireCodeAccepted(services.outbox.useCode(graduate.email, 'recovery', code));
  services.accounts.setGraduatePassword(graduate.id, passwordHash);
  // Whoever knew the old password is signed out everywhere.
  services.sessions.revokeAccount({ kind: 'graduate', id: graduate.id });
  return true;
}

function graduateOf(session: Session): string {
  if (session.account.kind !== 'graduate') throw fail('FORBIDDEN', 'Only graduates have notifications.');
  return session.account.id;
}

function notificationNumber(id: string): number {
  if (!/^\d{1,15}$/.test(id)) throw fail('NOT_FOUND', 'There is no such notification.');
  return Number(id);
}

export function notificationsOf(services: Services, session: Session, args: { userId: string }): Notification[] {
  const graduateId = graduateOf(session);
  if (check.identifier('userId', args.userId) !== graduateId) {
    throw fail('FORBIDDEN', "Another user's notifications are not yours to read.");
  }
  return services.notifications.of(graduateId);
}

export function readNotification(services: Services, session: Session, args: { notificationId: string }): Notification {
  const notification = services.notifications.markRead(graduateOf(session), notificationNumber(args.notificationId));
  if (!notification) throw fail('NOT_FOUND', 'There is no such notification.');
  return notification;
}

export function deleteNotification(services: Services, session: Session, args: { notificationId: string }): boolean {
  if (!services.notifications.remove(graduateOf(session), notificationNumber(args.notificationId))) {
    throw fail('NOT_FOUND', 'There is no such notification.');
  }
  return true;
}
