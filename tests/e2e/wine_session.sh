# Sourced by the scripts that run Windows programs under Wine in a virtual X
# display (run_e2e.sh, startup_bench.sh): a private Xvfb and Wine prefix under
# an output directory, both stopped on exit, also on failure or interruption.
#
# The sourcing script sets `tag` (its name in messages) and defines nothing
# else of these names; it calls start_wine_session OUT_DIR, then
# import_wine_settings FILE.REG for its registry settings.

xvfb_pid=""
child=""

die() { echo "$tag: $*" >&2; exit 1; }

stop_wine_session() {
  local status=$?
  if [ -n "$child" ]; then kill "$child" 2>/dev/null || true; fi
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  exit "$status"
}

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

# Xvfb picks a free display itself and writes its number to fd 3, so several
# sessions can run side by side.
start_xvfb() {
  local out="$1" display_number=""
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
}

# A new 32-bit prefix in OUT/wineprefix (an absolute path: Wine wants one).
start_wine_session() {
  local out="$1"
  trap stop_wine_session EXIT
  trap 'exit 130' INT TERM
  rm -rf "$out/wineprefix"
  start_xvfb "$out"
  export WINEPREFIX="$out/wineprefix"
  export WINEARCH=win32
  export WINEDEBUG=-all
  # No Mono or Gecko installers, and no menu entries written into $HOME.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME="${HOME:-$out}"
  echo "$tag: new Wine prefix in $WINEPREFIX (display $DISPLAY)"
  run wineboot -i </dev/null >"$out/wineboot.log" 2>&1 || die "wineboot failed (see $out/wineboot.log)"
  run wineserver -w
}

import_wine_settings() {
  run wine regedit /S "$(winepath -w "$1")" </dev/null >/dev/null 2>&1 ||
    die "the Wine settings could not be imported"
  run wineserver -w
}
