#!/usr/bin/env bash
# Builds the sanitize preset (clang, ASan + UBSan on everything) and runs the
# whole unit test suite; any sanitizer report fails the run.
#
#   tools/run_sanitized_tests.sh [ctest options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Test discovery runs the test binaries at build time, so the options are
# needed from here on.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=report_objects=1

cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$(nproc)"
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" "$@"
