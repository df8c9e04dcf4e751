// The JavaScript linter's rules (tools/lint_js.sh runs it): ESLint's
// recommended set, with each file's environment: the page and its service
// worker run in a browser, the site build in node, and the tests in node
// with functions that they hand to the browser to run in the page.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/', '**/node_modules/', 'dist/'] },
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_', caughtErrors: 'none' }],
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
  { files: ['web/page/**/*.js'], languageOptions: { globals: globals.browser } },
  // build_site.mjs writes BUILD and FILES into the served copy.
  {
    files: ['web/service_worker.js'],
    languageOptions: { globals: { ...globals.serviceworker, BUILD: 'readonly', FILES: 'readonly' } },
  },
  { files: ['web/*.mjs'], languageOptions: { globals: globals.node } },
  { files: ['tests/web/**/*.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];
