#!/usr/bin/env bash
# Start-up benchmark under Wine in a virtual X display: sorvane-calc.exe
# against plain-dialog.exe (the calculator window's template without its
# code, with the same toolchain, flags and manifest), started alternately in
# many rounds with a warm, persistent wineserver. Each start is timed from
# the start of its process to the mapping of its window. Prints the file
# sizes and a table with median, quartiles and range for each program and
# the ratio of the medians (goal: at most 1.1).
#
# Needs the Windows build (cmake --preset win32 && cmake --build build/win32).
# Starts its own Xvfb and Wine prefix under the output directory and stops
# both on exit.
#
# Usage: tests/e2e/startup_bench.sh [--rounds N] [--win32-bin DIR] [--out DIR]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
win32_bin="$root/build/win32/bin"
out="$root/build/startup-bench"
rounds=90

while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --win32-bin) win32_bin="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--win32-bin DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

tag=startup-bench
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"

# Debian packages: wine wine32 xvfb python3 libx11-6 (tools/setup-deps.sh e2e).
for tool in wine wineserver Xvfb python3; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (tools/setup-deps.sh e2e)"
done
for program in sorvane-calc.exe plain-dialog.exe; do
  [ -f "$win32_bin/$program" ] || die "$win32_bin/$program is missing: build first (cmake --preset win32 && cmake --build build/win32)"
done

mkdir -p "$out"
out="$(cd "$out" && pwd)"
win32_bin="$(cd "$win32_bin" && pwd)"
start_wine_session "$out"
# Unmanaged windows, as in the end-to-end tests: there is no window manager.
cat >"$out/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="N"
REG
import_wine_settings "$out/settings.reg"
# Warm: the server and its services stay up between the starts.
wineserver -p

for program in sorvane-calc.exe plain-dialog.exe; do
  echo "startup-bench: $program $(stat -c %s "$win32_bin/$program") bytes"
done
echo "startup-bench: $rounds rounds, from process start to window mapped"
python3 "$here/startup_timer.py" --rounds "$rounds" \
  "plain-dialog=$win32_bin/plain-dialog.exe=Plain dialog" \
  "sorvane-calc=$win32_bin/sorvane-calc.exe=Sorvane/calc 1.1"
