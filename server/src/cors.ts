// Which web pages may call the server from a browser: the program's own origin, and pages served
// from this machine over plain HTTP (the browser tests, the app's development server).
const LOCAL_HTTP_ORIGIN = /^http:\/\/(?:127\.0\.0\.1|localhost)(?::\d{1,5})?$/;

export function isAllowedOrigin(origin: string, appOrigins: readonly string[]): boolean {
  return appOrigins.includes(origin) || LOCAL_HTTP_ORIGIN.test(origin);
}

export const PREFLIGHT_HEADERS = {
  'access-control-allow-methods': 'POST, GET, OPTIONS',
  'access-control-allow-headers': 'accept, authorization, content-type, apollo-require-preflight, x-apollo-operation-name',
  'access-control-max-age': '600',
};

/** Headers that let the page read the answer; the origin is echoed only after it was allowed. */
export function allowOriginHeaders(origin: string): Record<string, string> {
  return { 'access-control-allow-origin': origin, 'access-control-allow-credentials': 'true', vary: 'Origin' };
}
