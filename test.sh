#!/usr/bin/env bash
# Sets up a fresh Debian machine (missing packages only) and runs every test:
# the JavaScript lint, native unit tests, the same tests under ASan/UBSan, a
# bounded fuzzing run, the 32-bit Windows build, and the end-to-end tests of
# the real .exe and of calc-eval.exe under Wine in a virtual X display, and
# the web page in node and in chromium, firefox and WebKit; last the release
# step, whose files are built a second time from a copy of the sources in
# another folder and compared byte by byte. Every build takes warnings as
# errors (CMakePresets.json).
#
#   ./test.sh            everything
#   CALC_FUZZ_SECONDS=N  fuzzing time (default 60)
set -euo pipefail
cd "$(dirname "$0")"
tools/refuse_sudo.sh ./test.sh

jobs=$(nproc 2>/dev/null || echo 2)
step() { printf '\n==== %s ====\n' "$*"; }

step "setting up packages"
tools/setup-deps.sh build test bench fuzz win32 e2e web webtest screenreader

step "JavaScript lint"
tools/lint_js.sh

step "native build and unit tests"
cmake --preset native >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

step "benchmark smoke run"
cmake --preset bench >/dev/null
cmake --build build/bench -j"$jobs" --target calc-bench
build/bench/bin/calc-bench --benchmark_min_time=0.01 >/dev/null

step "unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
tools/run_sanitized_tests.sh

step "fuzzing"
fuzz/run_fuzz.sh "${CALC_FUZZ_SECONDS:-60}"

step "32-bit Windows build"
cmake --preset win32 >/dev/null
cmake --build build/win32 -j"$jobs"

step "end-to-end tests under Wine"
tests/e2e/run_e2e.sh

step "web page: the module in node, the page in chromium, firefox and WebKit"
tests/web/run_web_tests.sh

step "web page with a screen reader: Orca in chromium and firefox"
tests/web/screen_reader/run_screen_reader_tests.sh

step "README.md's size figures against the built files"
tools/readme_figures.py

step "release files: built again in build/repro and compared byte by byte"
tools/check_reproducible.sh
