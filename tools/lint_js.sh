#!/usr/bin/env bash
# Lints the JavaScript of the web page and of its tests with the ESLint that
# package-lock.json pins (installed with npm ci from the npm registry; node
# 18 or newer), by the rules in eslint.config.mjs. Any finding fails.
#
#   tools/lint_js.sh            web/ and tests/web/
#   tools/lint_js.sh FILE...    only these
set -euo pipefail
cd "$(dirname "$0")/.."
npm ci --no-audit --no-fund --loglevel=error
if [[ $# -eq 0 ]]; then set -- web tests/web; fi
exec node_modules/.bin/eslint --max-warnings 0 "$@"
