#!/usr/bin/env bash
# End-to-end tests under Wine in a virtual X display:
#   1. the GUI driver uses the real sorvane-calc.exe with key presses and
#      mouse clicks and saves screenshots of its three windows, at 96 DPI
#      and, in further Wine sessions, at 120 and 144 DPI, where it also
#      checks the caption's small icon;
#   2. Wine's loaddll trace of one start of the calculator and one of
#      plain-dialog.exe: the calculator loads nothing more, and no shell32;
#   3. calc-eval.exe under Wine and the native calc-eval evaluate the corpus
#      in both angle units and must print the texts it pins.
#   4. math-digests.exe: the Windows build's math routines give the same
#      result bits as the native build's.
# Needs the native and the Windows builds (cmake --preset native / win32).
# Starts its own Xvfb and Wine prefix under the output directory and stops
# both on exit, also on failure or interruption.
#
# Usage: tests/e2e/run_e2e.sh [--native-bin DIR] [--win32-bin DIR] [--out DIR] [--only SUITE]
#   --only SUITE: the GUI driver's one suite (its name after "--" in the log),
#   at each DPI, and nothing else; for working on that suite.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
native_bin="$root/build/native/bin"
win32_bin="$root/build/win32/bin"
out="$root/build/e2e"
only=()

while [ $# -gt 0 ]; do
  case "$1" in
    --native-bin) native_bin="$2"; shift 2 ;;
    --win32-bin) win32_bin="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only=(--only "$2"); shift 2 ;;
    *) echo "usage: $0 [--native-bin DIR] [--win32-bin DIR] [--out DIR] [--only SUITE]" >&2; exit 2 ;;
  esac
done

tag=e2e
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"

# Debian packages: wine wine32 fonts-wine xvfb imagemagick python3 libx11-6.
for tool in wine wineserver Xvfb python3; do
  command -v "$tool" >/dev/null || die "'$tool' is missing (Debian packages: wine wine32 fonts-wine xvfb imagemagick python3)"
done
convert=/usr/bin/convert  # ImageMagick's, by its full path
[ -x "$convert" ] || die "$convert is missing (Debian package imagemagick)"
[ -f /usr/share/wine/fonts/marlett.ttf ] || die "Wine's fonts are missing (Debian package fonts-wine)"
for program in "$native_bin/calc-eval" "$win32_bin/calc-eval.exe" "$win32_bin/sorvane-calc.exe" \
               "$win32_bin/e2e-gui-driver.exe" "$win32_bin/e2e-high-contrast.dll" "$win32_bin/plain-dialog.exe"; do
  [ -f "$program" ] || die "$program is missing: build first (cmake --preset native && cmake --build build/native; cmake --preset win32 && cmake --build build/win32)"
done

mkdir -p "$out"
out="$(cd "$out" && pwd)"  # Wine wants an absolute prefix path
native_bin="$(cd "$native_bin" && pwd)"
win32_bin="$(cd "$win32_bin" && pwd)"
rm -rf "$out/screenshots" "$out/urls.log" "$out/sorvane-calc-without-shell.exe"
mkdir -p "$out/screenshots"

start_wine_session "$out"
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
import_wine_settings "$out/settings.reg"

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
# gui_driver LOG [--screenshots-only yes]
gui_driver() {
  local log="$1"
  shift
  timeout 300 wine "$win32_bin/e2e-gui-driver.exe" \
    --calc "$(winepath -w "$win32_bin/sorvane-calc.exe")" \
    --calc-without-shell "$(winepath -w "$out/sorvane-calc-without-shell.exe")" \
    --plain-dialog "$(winepath -w "$win32_bin/plain-dialog.exe")" \
    --high-contrast-dll "$(winepath -w "$win32_bin/e2e-high-contrast.dll")" \
    --screenshots "$(winepath -w "$out/screenshots")" \
    --url-log "$(winepath -w "$url_log")" "${only[@]}" "$@" </dev/null 2>"$out/driver.stderr" | tee "$log"
}
run gui_driver "$out/gui.log" || status=1
add_summary "the GUI driver" "$out/gui.log"

# The system DPI is read when a Wine session starts: the settings end the
# session, and the next program starts one at the new DPI.
set_wine_dpi() {
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$1" >"$out/dpi.reg"
  import_wine_settings "$out/dpi.reg"
}

# The caption's small icon has an image of its own at each of these.
for dpi in 120 144; do
  echo "e2e: the caption icon and screenshots at $dpi DPI"
  set_wine_dpi "$dpi"
  run gui_driver "$out/gui-$dpi.log" --screenshots-only yes || status=1
  add_summary "the GUI driver at $dpi DPI" "$out/gui-$dpi.log"
done
set_wine_dpi 96

for bmp in "$out"/screenshots/*.bmp; do
  [ -f "$bmp" ] || continue
  if "$convert" "$bmp" -strip "${bmp%.bmp}.png"; then  # no time stamps: the same picture, the same file
    rm -f "$bmp"
  else
    echo "FAIL converting $bmp to PNG"
    failed=$((failed + 1))
  fi
done

if [ "${#only[@]}" -gt 0 ]; then
  echo "e2e: only ${only[1]}: $passed passed, $failed failed"
  [ "$failed" -eq 0 ] || status=1
  exit "$status"
fi

echo "e2e: DLLs loaded at start-up, from Wine's loaddll trace"
startup_dlls() {
  timeout 120 python3 "$here/startup_dlls.py" --plain "$win32_bin/plain-dialog.exe" \
    --calc "$win32_bin/sorvane-calc.exe" --work "$out/dll-traces" </dev/null | tee "$out/dlls.log"
}
run startup_dlls || status=1
add_summary "the start-up DLL trace" "$out/dlls.log"

echo "e2e: calc-eval under Wine and the native calc-eval against the corpus's texts"
compare_eval() {
  timeout 300 python3 "$here/compare_eval.py" --corpus "$here/corpus.txt" --native "$native_bin/calc-eval" \
    --windows "$win32_bin/calc-eval.exe" --work "$out/eval" </dev/null | tee "$out/eval.log"
}
run compare_eval || status=1
add_summary "the calc-eval comparison" "$out/eval.log"

echo "e2e: the math routines' result bits under Wine against the native build's digests"
math_digests() {
  [ -f "$win32_bin/math-digests.exe" ] || { echo "FAIL $win32_bin/math-digests.exe is missing: build the win32 preset"; return 1; }
  timeout 300 wine "$win32_bin/math-digests.exe" </dev/null 2>"$out/digests.stderr" | tee "$out/digests.log"
}
run math_digests || status=1
add_summary "the math digests" "$out/digests.log"

[ "$failed" -eq 0 ] || status=1
echo "e2e: screenshots in $out/screenshots"
echo "e2e: $passed passed, $failed failed"
exit "$status"
