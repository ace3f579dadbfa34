import type { Mode } from '../store';

/** The build's settings for talking to the centre's server (app/.env). */
export interface ApiSettings {
  /** Base address for students and teachers; requests go to it followed by "/api". */
  studentEndpoint: string;
  /** Base address for graduates. */
  graduateEndpoint: string;
  /** Sent as the bearer token while no access token is held. */
  fallbackToken: string;
  /** Typed on the student-code screen, it leads to the teacher sign-in. */
  teacherEntranceCode: string;
}

export const apiSettings: ApiSettings = {
  studentEndpoint: import.meta.env.VITE_STUDENT_ENDPOINT,
  graduateEndpoint: import.meta.env.VITE_GRADUATE_ENDPOINT,
  fallbackToken: import.meta.env.VITE_FALLBACK_TOKEN,
  teacherEntranceCode: import.meta.env.VITE_TEACHER_ENTRANCE_CODE,
};

/** Graduates have their own server; every other mode talks to the student one. */
export function endpointForMode(mode: Mode, settings: ApiSettings = apiSettings): string {
  return mode === 'graduated' ? settings.graduateEndpoint : settings.studentEndpoint;
}
