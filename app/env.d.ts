/// <reference types="vite/client" />

/** The product version, taken from the root package.json at build time. */
declare const __APP_VERSION__: string;

interface ImportMetaEnv {
  readonly VITE_CONTACT_FACEBOOK: string;
  readonly VITE_CONTACT_EMAIL: string;
  readonly VITE_CONTACT_PHONE: string;
  readonly VITE_STUDENT_ENDPOINT: string;
  readonly VITE_GRADUATE_ENDPOINT: string;
  readonly VITE_FALLBACK_TOKEN: string;
  readonly VITE_TEACHER_ENTRANCE_CODE: string;
}
