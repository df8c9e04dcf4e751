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

die() { echo "startup-bench: $*" >&2; exit 1; }

# Debian packages: wine wine32 xvfb python3 libx11-6 (tools/setup-deps.sh e2e).
for tool in wine wineserver Xvfb python3; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (tools/setup-deps.sh e2e)"
done
for program in sorvane-calc.exe plain-dialog.exe; do
  [ -f "$win32_bin/$program" ] || die "$win32_bin/$program is missing: build first (cmake --preset win32 && cmake --build build/win32)"
done

xvfb_pid=""
cleanup() {
  local status=$?
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$out"
out="$(cd "$out" && pwd)"
win32_bin="$(cd "$win32_bin" && pwd)"
rm -rf "$out/wineprefix"

: >"$out/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=""
for _ in $(seq 100); do
  display_number="$(tr -dc 0-9 <"$out/display")"
  [ -n "$display_number" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.2
done
[ -n "$display_number" ] || die "Xvfb did not start (see $out/xvfb.log)"
export DISPLAY=":$display_number"

export WINEPREFIX="$out/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="${HOME:-$out}"

echo "startup-bench: new Wine prefix in $WINEPREFIX (display $DISPLAY)"
wineboot -i </dev/null >"$out/wineboot.log" 2>&1 || die "wineboot failed (see $out/wineboot.log)"
wineserver -w
# Unmanaged windows, as in the end-to-end tests: there is no window manager.
cat >"$out/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="N"
REG
wine regedit /S "$(winepath -w "$out/settings.reg")" </dev/null >/dev/null 2>&1 ||
  die "the Wine settings could not be imported"
wineserver -w
# Warm: the server and its services stay up between the starts.
wineserver -p

for program in sorvane-calc.exe plain-dialog.exe; do
  echo "startup-bench: $program $(stat -c %s "$win32_bin/$program") bytes"
done
echo "startup-bench: $rounds rounds, from process start to window mapped"
python3 "$here/startup_timer.py" --rounds "$rounds" \
  "plain-dialog=$win32_bin/plain-dialog.exe=Plain dialog" \
  "sorvane-calc=$win32_bin/sorvane-calc.exe=Sorvane/calc 1.1"
