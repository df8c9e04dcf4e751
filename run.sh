#!/usr/bin/env bash
# Builds the calculator for 32-bit Windows and opens it: under Wine on Linux
# (installing what is missing on Debian first), directly on Windows.
#
#   ./run.sh
#   WINEPREFIX=DIR ./run.sh     use another Wine prefix than the default
set -euo pipefail
cd "$(dirname "$0")"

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
