// The demonstration centre: what the seed puts in and what tests sign in with.

export interface DemoStudent {
  id: string;
  code: string;
  firstName: string;
  lastName: string;
  guardianEmail: string;
}

/** Students the centre accepts; the first matches the student the browser tests seed into the store. */
export const demoStudents: readonly DemoStudent[] = [
  { id: 'st-1', code: '123456', firstName: 'Тэмүүлэн', lastName: 'Бат', guardianEmail: 'bat.family@zintaro.example' },
  { id: 'st-2', code: '234567', firstName: 'Номин', lastName: 'Дорж', guardianEmail: 'dorj.family@zintaro.example' },
  { id: 'st-3', code: '345678', firstName: 'Айдана', lastName: 'Серік', guardianEmail: 'bat.family@zintaro.example' },
];

/** A student who has left the centre: the code is known, sign-in is refused. */
export const inactiveStudent: DemoStudent = {
  id: 'st-4',
  code: '456789',
  firstName: 'Болд',
  lastName: 'Ганбаатар',
  guardianEmail: 'ganbaatar.family@zintaro.example',
};

export const demoTeacher = {
  id: 'adm-1',
  email: 'teacher@zintaro.example',
  password: 'teach-math-2024',
  fullName: 'Оюунчимэг Батсүх',
} as const;

export const demoGraduate = {
  id: 'u-1',
  email: 'graduate@zintaro.example',
  password: 'graduate-2024',
  fullName: 'Ану Энхбаяр',
  userNo: '100001',
} as const;

/** Registered but never confirmed: sign-in answers NOT_ACTIVATED. */
export const unconfirmedGraduate = {
  id: 'u-2',
  email: 'unconfirmed@zintaro.example',
  password: 'confirm-me-2024',
  fullName: 'Тэмүүжин Ганзориг',
  userNo: '100002',
} as const;

/** A confirmed graduate who left the name empty; the program shows a guest's name. */
export const namelessGraduate = {
  id: 'u-3',
  email: 'nameless@zintaro.example',
  password: 'nameless-2024',
  fullName: '',
  userNo: '100003',
} as const;

export interface DemoNotification {
  title: string;
  body: string;
  read: boolean;
  /** ISO 8601. */
  createdAt: string;
}

/** The demo graduate's notifications, oldest first. */
export const demoNotifications: readonly DemoNotification[] = [
  {
    title: 'Тавтай морил',
    body: 'ZinTaro Math-д тавтай морилно уу! Өдөр бүр 30 минут дасгал хийгээрэй.',
    read: true,
    createdAt: '2024-09-02T09:00:00.000Z',
  },
  {
    title: 'Шинэ дасгал',
    body: 'Хүний хуанли дасгал нэмэгдлээ. Огнооны гарагийг олж сурцгаая!',
    read: false,
    createdAt: '2024-10-14T10:30:00.000Z',
  },
  {
    title: 'Тэмцээн',
    body: 'Сарын сүүлийн бямба гарагт цээжээр бодох тэмцээн болно.',
    read: false,
    createdAt: '2024-11-20T08:15:00.000Z',
  },
];

/** The demo data as a person reads it on the console. */
export function describeDemoData(): string[] {
  const student = (s: DemoStudent) => `${s.code}  ${s.firstName} ${s.lastName} (guardian ${s.guardianEmail})`;
  return [
    'Demo students (student codes):',
    ...demoStudents.map((s) => `  ${student(s)}`),
    `  ${student(inactiveStudent)}  (left the centre: sign-in refused)`,
    `Demo teacher: ${demoTeacher.email} / ${demoTeacher.password}  (reach it with the teacher entrance code)`,
    `Demo graduate: ${demoGraduate.email} / ${demoGraduate.password}  (${demoNotifications.length} notifications)`,
    `Unconfirmed graduate: ${unconfirmedGraduate.email} / ${unconfirmedGraduate.password}`,
    `Graduate without a name: ${namelessGraduate.email} / ${namelessGraduate.password}`,
  ];
}
