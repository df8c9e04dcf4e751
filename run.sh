#!/usr/bin/env bash
# Builds the calculator and opens it, or builds the web page and serves it on
# this machine only; the usage below says how. The arguments are checked
# before anything is installed or built.
set -euo pipefail

default_port=8000
usage="usage: ./run.sh [--web | --help]

  ./run.sh         builds the calculator for 32-bit Windows and opens it: under
                   Wine on Linux (installing what is missing on Debian first),
                   directly on Windows
  ./run.sh --web   builds the web page and serves it at http://127.0.0.1:$default_port/
                   on this machine only, until Ctrl+C (Debian)
  ./run.sh --help  this text

  CALC_WEB_PORT=N ./run.sh --web   serves on port N instead of $default_port
  WINEPREFIX=DIR ./run.sh          uses another Wine prefix than the default"

web=false
for argument in "$@"; do
  case "$argument" in
    --web) web=true ;;
    --help | -h)
      printf '%s\n' "$usage"
      exit 0
      ;;
    *)
      printf "./run.sh: unknown argument '%s'\n%s\n" "$argument" "$usage" >&2
      exit 2
      ;;
  esac
done
port="${CALC_WEB_PORT:-$default_port}"
if $web && ! [[ "$port" =~ ^[1-9][0-9]{0,4}$ && "$port" -le 65535 ]]; then
  echo "./run.sh: CALC_WEB_PORT must be a port number from 1 to 65535, not '$port'" >&2
  exit 2
fi

cd "$(dirname "$0")"
tools/refuse_sudo.sh ./run.sh

if $web; then
  tools/setup-deps.sh build web
  cmake --preset web
  cmake --build --preset web -j"$(nproc)"
  echo "run.sh: build/web/sorvane-calc.html is the same page in one file, to open from disk"
  # The server names the page's address once it listens, or says that the
  # port is taken.
  exec node web/serve_site.mjs build/web/site "$port"
fi

exe=build/win32/bin/sorvane-calc.exe

case "$(uname -s)" in
  MINGW* | MSYS* | CYGWIN*)
    # Windows with a mingw-w64 i686 toolchain on the PATH (MSYS2 "mingw32").
    cmake --preset win32
    cmake --build --preset win32 -j"$(nproc 2>/dev/null || echo 2)"
    exec "$exe"
    ;;
esac

tools/setup-deps.sh build win32 wine
cmake --preset win32
cmake --build --preset win32 -j"$(nproc)"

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
