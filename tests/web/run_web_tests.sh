#!/usr/bin/env bash
# Builds the web page (cmake --preset web), installs the pinned test
# packages (package-lock.json: playwright-core, puppeteer-core,
# selenium-webdriver, axe-core; no browser download) and runs the web tests
# with node --test: the module in node, the page in Debian's chromium,
# firefox-esr and WebKitGTK (tools/setup-deps.sh webtest). Needs the native
# calc-eval (build/native) to compare with; writes the page's screenshots to
# build/web-tests/screenshots/<engine>/ (CALC_SCREENSHOTS=docs/screenshots
# refreshes the README's). CALC_ENGINES=chromium,firefox picks engines.
#
# Usage: tests/web/run_web_tests.sh [TEST_FILE...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

die() { echo "web tests: $*" >&2; exit 1; }
for tool in emcc node npm python3; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (tools/setup-deps.sh web)"
done
command -v chromium >/dev/null || [ -n "${CALC_CHROMIUM:-}" ] || die "chromium is missing (tools/setup-deps.sh webtest)"
engines=",${CALC_ENGINES:-chromium,firefox,webkit},"
if [[ "$engines" == *,firefox,* ]]; then
  command -v firefox-esr >/dev/null || [ -n "${CALC_FIREFOX:-}" ] || die "firefox-esr is missing (tools/setup-deps.sh webtest)"
fi
if [[ "$engines" == *,webkit,* ]]; then
  for tool in WebKitWebDriver Xvfb; do
    command -v "$tool" >/dev/null || die "'$tool' is missing (tools/setup-deps.sh webtest)"
  done
fi
[ -x "${CALC_EVAL:-$root/build/native/bin/calc-eval}" ] || die "calc-eval is missing: cmake --preset native && cmake --build build/native"

cd "$root"
cmake --preset web >/dev/null
cmake --build build/web -j"$(nproc 2>/dev/null || echo 2)"

cd "$here"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
if [ $# -eq 0 ]; then set -- *.test.mjs; fi
node --test --test-reporter=spec "$@"
