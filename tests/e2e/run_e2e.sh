#!/usr/bin/env bash
# End-to-end tests under Wine in a virtual X display:
#   1. the GUI driver uses the real sorvane-calc.exe with key presses and
#      mouse clicks and saves screenshots of its three windows;
#   2. Wine's loaddll trace of one start of the calculator and one of
#      plain-dialog.exe: the calculator loads nothing more, and no shell32;
#   3. calc-eval.exe under Wine and the native calc-eval evaluate the corpus
#      in both angle units and must print the same texts.
# Needs the native and the Windows builds (cmake --preset native / win32).
# Starts its own Xvfb and Wine prefix under the output directory and stops
# both on exit, also on failure or interruption.
#
# Usage: tests/e2e/run_e2e.sh [--native-bin DIR] [--win32-bin DIR] [--out DIR]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
native_bin="$root/build/native/bin"
win32_bin="$root/build/win32/bin"
out="$root/build/e2e"

while [ $# -gt 0 ]; do
  case "$1" in
    --native-bin) native_bin="$2"; shift 2 ;;
    --win32-bin) win32_bin="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: $0 [--native-bin DIR] [--win32-bin DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

die() { echo "e2e: $*" >&2; exit 1; }

# Debian packages: wine wine32 fonts-wine xvfb imagemagick python3 libx11-6.
for tool in wine wineserver Xvfb python3; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (Debian packages: wine wine32 fonts-wine xvfb imagemagick python3)"
done
convert=/usr/bin/convert  # ImageMagick's, by its full path
[ -x "$convert" ] || die "$convert is missing (Debian package imagemagick)"
[ -f /usr/share/wine/fonts/marlett.ttf ] || die "Wine's fonts are missing (Debian package fonts-wine)"
for program in "$native_bin/calc-eval" "$win32_bin/calc-eval.exe" "$win32_bin/sorvane-calc.exe" \
               "$win32_bin/e2e-gui-driver.exe" "$win32_bin/plain-dialog.exe"; do
  [ -f "$program" ] || die "$program is missing: build first (cmake --preset native && cmake --build build/native; cmake --preset win32 && cmake --build build/win32)"
done

xvfb_pid=""
child=""
cleanup() {
  local status=$?
  if [ -n "$child" ]; then kill "$child" 2>/dev/null || true; fi
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs a command in the background and waits for it: bash handles a signal
# only between commands, and `wait` is where it can step in at once.
run() {
  "$@" &
  child=$!
  local status=0
  wait "$child" || status=$?
  child=""
  return "$status"
}

mkdir -p "$out"
out="$(cd "$out" && pwd)"  # Wine wants an absolute prefix path
native_bin="$(cd "$native_bin" && pwd)"
win32_bin="$(cd "$win32_bin" && pwd)"
rm -rf "$out/screenshots" "$out/wineprefix" "$out/urls.log" "$out/sorvane-calc-without-shell.exe"
mkdir -p "$out/screenshots"

# Xvfb picks a free display itself and writes its number to fd 3.
: >"$out/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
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
# No Mono or Gecko installers, and no menu entries written into $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="${HOME:-$out}"

echo "e2e: new Wine prefix in $WINEPREFIX (display $DISPLAY)"
run wineboot -i </dev/null >"$out/wineboot.log" 2>&1 || die "wineboot failed (see $out/wineboot.log)"
run wineserver -w
# Wine draws the caption buttons with Marlett and looks for it among the
# prefix's fonts.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# Every opened web page goes to this stand-in browser, which only logs it.
url_log="$out/urls.log"
: >"$url_log"
browser="$out/log-browser.sh"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' "$url_log" >"$browser"
chmod +x "$browser"

# A copy of the calculator that cannot load shell32.dll (disabled for its
# file name below): its links must open pages through the registered browser.
cp "$win32_bin/sorvane-calc.exe" "$out/sorvane-calc-without-shell.exe"

# Unmanaged windows with frames that Wine draws itself: there is no window
# manager, and the close box must be there to be clicked.
cat >"$out/settings.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"
"Decorated"="N"

[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]
"Browsers"="$browser"

[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\sorvane-calc-without-shell.exe\\DllOverrides]
"shell32"=""
REG
run wine regedit /S "$(winepath -w "$out/settings.reg")" </dev/null >/dev/null 2>&1 ||
  die "the Wine settings could not be imported"
run wineserver -w

status=0
passed=0
failed=0
# Adds a part's closing "N passed, N failed" line to the totals; a part that
# ended without one has failed.
add_summary() {
  local line
  line="$(tail -n 1 "$2" 2>/dev/null || true)"
  if [[ "$line" =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
  else
    echo "FAIL $1 ended without its summary line (see $2)"
    failed=$((failed + 1))
  fi
}

echo "e2e: GUI driver"
gui_driver() {
  timeout 300 wine "$win32_bin/e2e-gui-driver.exe" \
    --calc "$(winepath -w "$win32_bin/sorvane-calc.exe")" \
    --calc-without-shell "$(winepath -w "$out/sorvane-calc-without-shell.exe")" \
    --plain-dialog "$(winepath -w "$win32_bin/plain-dialog.exe")" \
    --screenshots "$(winepath -w "$out/screenshots")" \
    --url-log "$(winepath -w "$url_log")" </dev/null 2>"$out/driver.stderr" | tee "$out/gui.log"
}
run gui_driver || status=1
add_summary "the GUI driver" "$out/gui.log"

for bmp in "$out"/screenshots/*.bmp; do
  [ -f "$bmp" ] || continue
  if "$convert" "$bmp" -strip "${bmp%.bmp}.png"; then  # no time stamps: the same picture, the same file
    rm -f "$bmp"
  else
    echo "FAIL converting $bmp to PNG"
    failed=$((failed + 1))
  fi
done

echo "e2e: DLLs loaded at start-up, from Wine's loaddll trace"
startup_dlls() {
  timeout 120 python3 "$here/startup_dlls.py" --plain "$win32_bin/plain-dialog.exe" \
    --calc "$win32_bin/sorvane-calc.exe" --work "$out/dll-traces" </dev/null | tee "$out/dlls.log"
}
run startup_dlls || status=1
add_summary "the start-up DLL trace" "$out/dlls.log"

echo "e2e: calc-eval under Wine against the native calc-eval"
compare_eval() {
  timeout 300 python3 "$here/compare_eval.py" --corpus "$here/corpus.txt" --native "$native_bin/calc-eval" \
    --windows "$win32_bin/calc-eval.exe" --work "$out/eval" </dev/null | tee "$out/eval.log"
}
run compare_eval || status=1
add_summary "the calc-eval comparison" "$out/eval.log"

[ "$failed" -eq 0 ] || status=1
echo "e2e: screenshots in $out/screenshots"
echo "e2e: $passed passed, $failed failed"
exit "$status"
