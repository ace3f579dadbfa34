// The centre's people: graduates with their own accounts, students known by code, and teachers.
import { randomUUID } from 'node:crypto';
import type { Clock } from './clock.js';
import type { Db } from './database.js';
import type { Account } from './sessions.js';

export interface Graduate {
  id: string;
  email: string;
  fullName: string;
  passwordHash: string;
  userNo: string;
  activated: boolean;
  disabled: boolean;
}

export interface Student {
  id: string;
  code: string;
  firstName: string;
  lastName: string;
  guardianEmail: string;
  disabled: boolean;
}

export interface Teacher {
  id: string;
  email: string;
  fullName: string;
  passwordHash: string;
  disabled: boolean;
}

const GRADUATE_COLUMNS = `id, email, full_name AS fullName, password_hash AS passwordHash, user_no AS userNo,
  activated, disabled`;
const STUDENT_COLUMNS = `id, code, first_name AS firstName, last_name AS lastName,
  guardian_email AS guardianEmail, disabled`;
const TEACHER_COLUMNS = 'id, email, full_name AS fullName, password_hash AS passwordHash, disabled';

type Row = Record<string, unknown> | undefined;

// SQLite hands back 0 and 1; the rest of the server speaks in booleans.
function toGraduate(row: Row): Graduate | null {
  return row ? ({ ...row, activated: row.activated === 1, disabled: row.disabled === 1 } as Graduate) : null;
}

function toStudent(row: Row): Student | null {
  return row ? ({ ...row, disabled: row.disabled === 1 } as Student) : null;
}

function toTeacher(row: Row): Teacher | null {
  return row ? ({ ...row, disabled: row.disabled === 1 } as Teacher) : null;
}

export class Accounts {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
  ) {}

  graduateByEmail(email: string): Graduate | null {
    return toGraduate(this.db.prepare(`SELECT ${GRADUATE_COLUMNS} FROM graduates WHERE email = ?`).get(email) as Row);
  }

  graduateById(id: string): Graduate | null {
    return toGraduate(this.db.prepare(`SELECT ${GRADUATE_COLUMNS} FROM graduates WHERE id = ?`).get(id) as Row);
  }

  /** A new graduate, not yet activated unless told, numbered after the last one unless told. */
  addGraduate(fields: {
    email: string;
    fullName: string;
    passwordHash: string;
    activated?: boolean;
    id?: string;
    userNo?: string;
  }): Graduate {
    const id = fields.id ?? `u-${randomUUID()}`;
    this.db
      .prepare(
        `INSERT INTO graduates (id, email, full_name, password_hash, user_no, activated, created_at)
         VALUES (?, ?, ?, ?,
           COALESCE(?, (SELECT CAST(COALESCE(MAX(CAST(user_no AS INTEGER)), 100000) + 1 AS TEXT) FROM graduates)),
           ?, ?)`,
      )
      .run(id, fields.email, fields.fullName, fields.passwordHash, fields.userNo ?? null, fields.activated ? 1 : 0, this.clock());
    return this.graduateById(id)!;
  }

  activateGraduate(id: string): void {
    this.db.prepare('UPDATE graduates SET activated = 1 WHERE id = ?').run(id);
  }

  setGraduatePassword(id: string, passwordHash: string): void {
    this.db.prepare('UPDATE graduates SET password_hash = ? WHERE id = ?').run(passwordHash, id);
  }

  studentByCode(code: string): Student | null {
    return toStudent(this.db.prepare(`SELECT ${STUDENT_COLUMNS} FROM students WHERE code = ?`).get(code) as Row);
  }

  studentsByGuardian(email: string): Student[] {
    return this.db
      .prepare(`SELECT ${STUDENT_COLUMNS} FROM students WHERE guardian_email = ? AND disabled = 0 ORDER BY code`)
      .all(email)
      .map((row) => toStudent(row as Row)!);
  }

  addStudent(student: Omit<Student, 'disabled'> & { disabled?: boolean }): void {
    this.db
      .prepare(
        'INSERT INTO students (id, code, first_name, last_name, guardian_email, disabled) VALUES (?, ?, ?, ?, ?, ?)',
      )
      .run(student.id, student.code, student.firstName, student.lastName, student.guardianEmail, student.disabled ? 1 : 0);
  }

  teacherByEmail(email: string): Teacher | null {
    return toTeacher(this.db.prepare(`SELECT ${TEACHER_COLUMNS} FROM teachers WHERE email = ?`).get(email) as Row);
  }

  addTeacher(teacher: Omit<Teacher, 'disabled'> & { disabled?: boolean }): void {
    this.db
      .prepare('INSERT INTO teachers (id, email, full_name, password_hash, disabled) VALUES (?, ?, ?, ?, ?)')
      .run(teacher.id, teacher.email, teacher.fullName, teacher.passwordHash, teacher.disabled ? 1 : 0);
  }

  /** Whether the centre still accepts the account; an account that is gone counts as not accepted. */
  isAccepted(account: Account): boolean {
    const row = this.db.prepare(`SELECT disabled FROM ${TABLES[account.kind]} WHERE id = ?`).get(account.id) as
      | { disabled: number }
      | undefined;
    return row !== undefined && row.disabled === 0;
  }

  /** Finds an account by what its owner signs in with: the student code or the e-mail. */
  bySignInName(kind: Account['kind'], name: string): Account | null {
    const column = kind === 'student' ? 'code' : 'email';
    const row = this.db.prepare(`SELECT id FROM ${TABLES[kind]} WHERE ${column} = ?`).get(name) as
      | { id: string }
      | undefined;
    return row ? { kind, id: row.id } : null;
  }

  setDisabled(account: Account, disabled: boolean): void {
    this.db.prepare(`UPDATE ${TABLES[account.kind]} SET disabled = ? WHERE id = ?`).run(disabled ? 1 : 0, account.id);
  }
}

const TABLES: Record<Account['kind'], string> = { graduate: 'graduates', student: 'students', teacher: 'teachers' };
