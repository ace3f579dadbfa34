// One line per request. Only the path, the operation's name, the outcome and the error codes are
// written: no header, query string, variable or body ever reaches the log.

const OPERATION_NAME = /^[A-Za-z_][A-Za-z0-9_]{0,63}$/;
const ERROR_CODE = /^[A-Z_]{1,64}$/;

export interface RequestOutcome {
  method: string;
  path: string;
  operationName: unknown;
  status: number;
  durationMs: number;
  /** The reply's body when it is a GraphQL answer. */
  replyBody?: string;
}

export function requestLogLine({ method, path, operationName, status, durationMs, replyBody }: RequestOutcome): string {
  const operation = typeof operationName === 'string' && OPERATION_NAME.test(operationName) ? operationName : '-';
  const codes = errorCodes(replyBody);
  const line = `${method} ${path} ${operation} ${status} ${Math.round(durationMs)}ms`;
  return codes.length > 0 ? `${line} ${codes.join(',')}` : line;
}

function errorCodes(replyBody: string | undefined): string[] {
  if (!replyBody) return [];
  try {
    const { errors } = JSON.parse(replyBody) as { errors?: { extensions?: { code?: unknown } }[] };
    if (!Array.isArray(errors)) return [];
    return errors.map(({ extensions }) => {
      const code = extensions?.code;
      return typeof code === 'string' && ERROR_CODE.test(code) ? code : 'ERROR';
    });
  } catch {
    return [];
  }
}
