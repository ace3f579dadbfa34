// Imports between the application's folders go one way only, lowest layer first:
//   host, i18n, store  ->  api  ->  frame  ->  exercises  ->  worksheets  ->  screens
//   ->  composition  ->  main.tsx
// A folder may import from its own layer's folder and from the layers below it.
import js from '@eslint/js';
import { createTypeScriptImportResolver } from 'eslint-import-resolver-typescript';
import importX from 'eslint-plugin-import-x';
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';

const layers = [
  ['host', 'i18n', 'store'],
  ['api'],
  ['frame'],
  ['exercises'],
  ['worksheets'],
  ['screens'],
  ['composition'],
];

// For each folder: no import of a higher layer's folder, of a sibling on its own layer, or of the
// entry point.
const zones = layers.flatMap((folders, level) =>
  folders.map((folder) => ({
    target: `./${folder}`,
    from: [...layers.slice(level + 1).flat(), ...folders.filter((f) => f !== folder)]
      .map((f) => `./${f}`)
      .concat('./main.tsx'),
    message: 'imports go from higher layers to lower ones only',
  })),
);

export default tseslint.config(
  { ignores: ['node_modules/**', 'vite.config.ts', 'eslint.config.js'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    plugins: { 'import-x': importX, 'react-hooks': reactHooks },
    settings: {
      'import-x/resolver-next': [createTypeScriptImportResolver({ project: './tsconfig.json' })],
    },
    rules: {
      'import-x/no-restricted-paths': ['error', { basePath: import.meta.dirname, zones }],
      'import-x/no-cycle': 'error',
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
      'no-restricted-imports': [
        'error',
        {
          paths: [
            {
              name: 'react-redux',
              importNames: ['useSelector', 'useDispatch'],
              message: 'use the typed useAppSelector and useAppDispatch from store/hooks',
            },
          ],
        },
      ],
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  {
    files: ['store/hooks.ts'],
    rules: { 'no-restricted-imports': 'off' },
  },
);
