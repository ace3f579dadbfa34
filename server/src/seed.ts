// Puts the demonstration centre into a database, replacing whatever it held.
import { clearDatabase } from './database.js';
import {
  demoGraduate,
  demoNotifications,
  demoStudents,
  demoTeacher,
  inactiveStudent,
  namelessGraduate,
  unconfirmedGraduate,
} from './demoData.js';
import { hashPassword } from './secrets.js';
import type { Services } from './services.js';

// Hashing is slow on purpose; a process that seeds again (the tests' reset) reuses its hashes.
const demoHashes = new Map<string, Promise<string>>();
function demoHash(password: string): Promise<string> {
  if (!demoHashes.has(password)) demoHashes.set(password, hashPassword(password));
  return demoHashes.get(password)!;
}

export async function seedDemoData({ db, accounts, notifications }: Services): Promise<void> {
  const graduates = [
    { ...demoGraduate, activated: true },
    { ...unconfirmedGraduate, activated: false },
    { ...namelessGraduate, activated: true },
  ];
  const [teacherHash, ...graduateHashes] = await Promise.all(
    [demoTeacher, ...graduates].map((account) => demoHash(account.password)),
  );
  db.transaction(() => {
    clearDatabase(db);
    for (const student of demoStudents) accounts.addStudent(student);
    accounts.addStudent({ ...inactiveStudent, disabled: true });
    accounts.addTeacher({ ...demoTeacher, passwordHash: teacherHash });
    graduates.forEach((graduate, index) => accounts.addGraduate({ ...graduate, passwordHash: graduateHashes[index] }));
    for (const notification of demoNotifications) {
      const { title, body, read, createdAt } = notification;
      notifications.add(demoGraduate.id, title, body, Date.parse(createdAt), read);
    }
  })();
}
