#!/usr/bin/env bash
# Copies the screenshots the end-to-end and web tests make into
# docs/screenshots/, the pictures README.md shows. The tests write only under
# build/; this is the one command that changes the tracked pictures.
#
#   tools/refresh_screenshots.sh         the pictures of the last test runs
#   tools/refresh_screenshots.sh --run   runs tests/e2e/run_e2e.sh and
#                                        tests/web/run_web_tests.sh first
#
# Takes whatever is there: build/e2e/screenshots/*.png, and the web tests'
# web-*.png from build/web-tests/screenshots/chromium/ (or from
# build/web-tests/screenshots/), under their own names. Pictures that no run
# made stay as they are.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
docs=docs/screenshots

if [[ ${1:-} == --run ]]; then
  tests/e2e/run_e2e.sh
  tests/web/run_web_tests.sh
elif [[ $# -gt 0 ]]; then
  sed -n '2,13s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi

mkdir -p "$docs"
copied=0
copy() {  # picture name-in-docs
  cp "$1" "$docs/$2"
  echo "refresh_screenshots: $1 -> $docs/$2"
  copied=$((copied + 1))
}

shopt -s nullglob
for picture in build/e2e/screenshots/*.png; do
  copy "$picture" "$(basename "$picture")"
done
web=build/web-tests/screenshots
[[ -d $web/chromium ]] && web=$web/chromium
# Only the web tests' README pictures (web-*.png); the layout checks' many
# sizes stay in build/.
for picture in "$web"/web-*.png; do
  copy "$picture" "$(basename "$picture")"
done

if [[ $copied -eq 0 ]]; then
  echo "refresh_screenshots: no screenshots under build/e2e/screenshots or build/web-tests/screenshots;" \
       "run the tests first, or use --run" >&2
  exit 1
fi
echo "refresh_screenshots: $copied pictures; check them with git status and git diff --stat $docs"
