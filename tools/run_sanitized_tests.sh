#!/usr/bin/env bash
# Builds the sanitize preset (clang, ASan + UBSan on everything) and runs the
# whole unit test suite; any sanitizer report fails the run.
#
#   tools/run_sanitized_tests.sh [ctest options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The sanitizers' options (halt on the first report) are the sanitize
# configure preset's environment, which its build and test presets inherit:
# test discovery runs the test binaries at build time already.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)" "$@"
