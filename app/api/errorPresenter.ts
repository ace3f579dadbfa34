import type { GraphQLFormattedError } from 'graphql';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../i18n';
import { showMsg, useAppDispatch } from '../store';
import { errorsOfBody, resultOfFailure } from './graphqlErrors';

/** One error code a screen answers in its own way: by its callback, else by its message text. */
export type SpecialCase =
  | { code: string; callback: () => void; message?: string }
  | { code: string; message: string; callback?: undefined };

const MESSAGE_OF_CODE: Record<string, TranslationKey> = {
  NOT_FOUND: 'error.notFound',
  BAD_CREDENTIALS: 'error.badCredentials',
  BAD_CODE: 'error.badCode',
  ALREADY_REGISTERED: 'error.alreadyRegistered',
  NOT_REGISTERED: 'error.notRegistered',
  INVALID_CODE: 'error.invalidCode',
  NOT_ACTIVATED: 'error.notActivated',
  CODE_EXPIRED: 'error.codeExpired',
  UNAUTHORIZED: 'error.unauthorized',
};

/** What a failure handed over by a screen leads to. */
export type Presentation =
  | { kind: 'nothing' }
  | { kind: 'callback'; callback: () => void }
  | { kind: 'translated'; key: TranslationKey }
  | { kind: 'text'; text: string };

/** Reads the first GraphQL error's `extensions.code` only, never its message. */
export function presentationOf(failure: unknown, special?: SpecialCase): Presentation {
  const [first] = graphQLErrorsOf(failure);
  // Without GraphQL errors it was a transport failure, already shown by the request's error step.
  if (!first) return { kind: 'nothing' };
  const code = first.extensions?.code;
  if (special && code === special.code) {
    return special.callback ? { kind: 'callback', callback: special.callback } : { kind: 'text', text: special.message };
  }
  if (typeof code === 'string' && Object.hasOwn(MESSAGE_OF_CODE, code)) {
    return { kind: 'translated', key: MESSAGE_OF_CODE[code] };
  }
  return { kind: 'text', text: first.message };
}

// A failed reply's own errors count as the failure's GraphQL errors.
function graphQLErrorsOf(failure: unknown): readonly GraphQLFormattedError[] {
  if (typeof failure !== 'object' || failure === null) return [];
  const own = 'graphQLErrors' in failure && Array.isArray(failure.graphQLErrors) ? failure.graphQLErrors : [];
  if (own.length > 0) return own;
  return 'networkError' in failure ? errorsOfBody(resultOfFailure(failure.networkError)) : [];
}

/** `presentError(failure, special?)` turns a failed operation into the message the user sees. */
export function usePresentError() {
  const dispatch = useAppDispatch();
  const { t } = useTranslation();
  return useCallback(
    (failure: unknown, special?: SpecialCase) => {
      const presentation = presentationOf(failure, special);
      switch (presentation.kind) {
        case 'nothing':
          return;
        case 'callback':
          presentation.callback();
          return;
        case 'translated':
          dispatch(showMsg({ type: 'error', desc: t(presentation.key) }));
          return;
        case 'text':
          dispatch(showMsg({ type: 'error', desc: presentation.text }));
      }
    },
    [dispatch, t],
  );
}
