#!/usr/bin/env bash
# Sets up a fresh Debian machine (missing packages only) and runs the tests:
# all of them, or with --quick the few that a change to the engine, the
# window's logic or the scripts needs first. Every build takes warnings as
# errors (CMakePresets.json). The arguments are checked before anything is
# installed or built.
set -euo pipefail

usage="usage: ./test.sh [--quick | --help]

  ./test.sh          every test: the JavaScript lint, the C++ format check, the
                     native unit tests, the benchmark's smoke run, the unit tests
                     under ASan and UBSan, a bounded fuzzing run, the 32-bit
                     Windows build and its end-to-end tests under Wine in a
                     virtual X display, the web page in node and in chromium,
                     firefox and WebKit, the page as the screen reader Orca
                     speaks it in chromium and firefox, README.md's size
                     figures, and the release built a second time and
                     compared byte by byte
  ./test.sh --quick  the JavaScript lint, the C++ format check, the native build
                     and its unit tests; no Wine, no browsers, no fuzzing
  ./test.sh --help   this text

  CALC_FUZZ_SECONDS=N ./test.sh    fuzzing time (default 60)"

mode=full
for argument in "$@"; do
  case "$argument" in
    --quick) mode=quick ;;
    --help | -h)
      printf '%s\n' "$usage"
      exit 0
      ;;
    *)
      printf "./test.sh: unknown argument '%s'\n%s\n" "$argument" "$usage" >&2
      exit 2
      ;;
  esac
done

cd "$(dirname "$0")"
tools/refuse_sudo.sh ./test.sh

jobs=$(nproc 2>/dev/null || echo 2)
step() { printf '\n==== %s ====\n' "$*"; }
passed() { printf '\n./test.sh%s: every step passed in %d s\n' "${1:+ $1}" "$SECONDS"; }

step "setting up packages"
if [[ $mode == full ]]; then
  tools/setup-deps.sh build test format bench fuzz win32 e2e web webtest screenreader
else
  # The lint's node and npm; nothing for Wine, the browsers or fuzzing.
  tools/setup-deps.sh build test format lint
fi

step "JavaScript lint"
tools/lint_js.sh

step "C++ format"
tools/check_format.sh

step "native build and unit tests"
cmake --preset native >/dev/null
cmake --build --preset native -j"$jobs"
ctest --preset native -j"$jobs"

if [[ $mode == quick ]]; then
  passed --quick
  exit 0
fi

step "benchmark smoke run"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$jobs" --target calc-bench
build/bench/bin/calc-bench --benchmark_min_time=0.01 >/dev/null

step "unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
tools/run_sanitized_tests.sh

step "fuzzing"
fuzz/run_fuzz.sh "${CALC_FUZZ_SECONDS:-60}"

step "32-bit Windows build"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j"$jobs"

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

passed
