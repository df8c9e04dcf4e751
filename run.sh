#!/usr/bin/env bash
# Builds the calculator for 32-bit Windows and opens it: under Wine on Linux
# (installing what is missing on Debian first), directly on Windows.
#
#   ./run.sh
#   WINEPREFIX=DIR ./run.sh     use another Wine prefix than the default
#
# Or builds the web page and serves it on this machine only (Debian):
#
#   ./run.sh --web              at http://127.0.0.1:8000/ until Ctrl+C
#   CALC_WEB_PORT=N ./run.sh --web
set -euo pipefail
cd "$(dirname "$0")"
tools/refuse_sudo.sh ./run.sh

if [[ "${1:-}" == "--web" ]]; then
  tools/setup-deps.sh build web
  cmake --preset web
  cmake --build build/web -j"$(nproc)"
  port="${CALC_WEB_PORT:-8000}"
  echo "run.sh: the page is at http://127.0.0.1:$port/ (Ctrl+C stops the server);"
  echo "run.sh: build/web/sorvane-calc.html is the same page in one file, to open from disk"
  exec node web/serve_site.mjs build/web/site "$port"
fi

exe=build/win32/bin/sorvane-calc.exe

case "$(uname -s)" in
  MINGW* | MSYS* | CYGWIN*)
    # Windows with a mingw-w64 i686 toolchain on the PATH (MSYS2 "mingw32").
    cmake --preset win32
    cmake --build build/win32 -j"$(nproc 2>/dev/null || echo 2)"
    exec "$exe"
    ;;
esac

tools/setup-deps.sh build win32 wine
cmake --preset win32
cmake --build build/win32 -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: built $exe, but there is no display to open it on (DISPLAY is not set)" >&2
  exit 1
fi
# A new prefix would otherwise offer to download Mono and Gecko, which the
# calculator does not need.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
export WINEDEBUG="${WINEDEBUG:--all}"
# The calculator always ends with exit code 1; that is no failure here.
wine "$exe" || true
