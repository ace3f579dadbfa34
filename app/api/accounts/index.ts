export { usePickStudent, useRemoveStudent, useSignOut, useSwitchStudent, useTokenCheck } from './hooks';
export { beginSession, completeWebSignIn, keepAddedStudent } from './session';
export { graduateUser, teacherUser, type LinkRecord } from './records';
export { useRemovalRunning } from './removals';
