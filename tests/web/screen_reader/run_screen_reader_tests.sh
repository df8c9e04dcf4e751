#!/usr/bin/env bash
# Runs the real screen reader on the built page: Debian's Orca with its
# default settings in firefox-esr and chromium, each in its own Xvfb and
# private D-Bus session, keys typed as X events (xdotool), what Orca
# speaks read from its speech log (tools/setup-deps.sh screenreader). No
# sound card and no network. Builds the page first, as the web tests do.
# CALC_KEEP_ORCA=1 keeps each session's folder (Orca's debug log).
#
# Not WebKitGTK's MiniBrowser: Orca reads its focus and names, but Orca 43
# gives WebKitGTK its own older script (scripts/toolkits/WebKitGtk), not the
# web one, and that script presents no live region (no result is ever
# spoken, nor the dialogs' messages) and speaks only a dialog's name.
#
# Usage: tests/web/screen_reader/run_screen_reader_tests.sh [chromium|firefox...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"

die() { echo "screen-reader tests: $*" >&2; exit 1; }
for tool in emcc node Xvfb xdotool dbus-run-session dbus-send speech-dispatcher chromium firefox-esr; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (tools/setup-deps.sh web screenreader)"
done
/usr/bin/python3 -c 'import pyatspi, orca.debug' 2>/dev/null || die "Orca or pyatspi is missing (tools/setup-deps.sh screenreader)"

cd "$root"
cmake --preset web >/dev/null
cmake --build build/web -j"$(nproc 2>/dev/null || echo 2)"

cd "$here"
if [ $# -eq 0 ]; then set -- chromium firefox; fi
node --test --test-reporter=spec "${@/%/.test.mjs}"
