#!/usr/bin/env bash
# ./run.sh's and ./test.sh's command lines: --help prints the usage, a wrong
# argument (or CALC_WEB_PORT) stops with status 2 before anything is
# installed or built, and --quick runs only the native steps. The scripts run
# in a copy of the project on a PATH of stubs that log every call, so
# nothing is installed or built.
# Usage: script_arguments_test.sh SOURCE-DIR WORK-DIR
# shellcheck disable=SC2016  # the stubs' bodies expand when they run
set -u
source_dir=$(realpath "$1")
rm -rf "$2" && mkdir -p "$2/bin" "$2/project"
work=$(realpath "$2")
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

project="$work/project"
cp -r "$source_dir/run.sh" "$source_dir/test.sh" "$source_dir/tools" "$project/"
mkdir -p "$project/node_modules/.bin"
stubs="$work/bin"
log="$work/calls.log"
stub() {  # path, body
  printf '#!%s\necho "%s $*" >>"%s"\n%s\n' "$(command -v bash)" "$(basename "$1")" "$log" "$2" >"$1"
  chmod +x "$1"
}
for tool in bash awk sort grep realpath dirname uname; do
  ln -s "$(command -v "$tool")" "$stubs/$tool"
done
for tool in apt-get dpkg sudo su cmake ctest npm node git clang-format wine find; do
  stub "$stubs/$tool" ''
done
stub "$stubs/id" 'echo 1000'
stub "$stubs/nproc" 'echo 4'
stub "$stubs/dpkg-query" 'printf "install ok installed"'
stub "$project/node_modules/.bin/eslint" ''

# Runs the script with its arguments (CALC_WEB_PORT from the environment
# named in PORT) and prints its status and the stubs' calls; its standard
# output and error go to $work/out and $work/err.
run() {
  : >"$log"
  env -i PATH="$stubs" ${PORT:+CALC_WEB_PORT="$PORT"} "$project/$1" "${@:2}" \
    </dev/null >"$work/out" 2>"$work/err"
  echo "status $?"
  cat "$log"
}

for script in run.sh test.sh; do
  help_calls=$(run "$script" --help)
  usage=$(<"$work/out")
  expect "$script --help: the usage on standard output, nothing else run" \
    "status 0 yes" "$help_calls $([[ $usage == "usage: ./$script "* && ! -s "$work/err" ]] && echo yes)"
  expect "$script -h is --help" "status 0 $usage" "$(run "$script" -h) $(<"$work/out")"

  # The first argument that is not an option of the script is named.
  case $script in
    run.sh) wrong=(--wbe '--web -web' '--web extra' web) ;;
    test.sh) wrong=(--quik '--quick extra' '--quick --web' --all) ;;
  esac
  for arguments in "${wrong[@]}"; do
    read -r -a words <<<"$arguments"
    status_calls=$(run "$script" "${words[@]}")
    bad=${arguments##* }
    expect "$script $arguments: the wrong argument and the usage on standard error, status 2, nothing run" \
      "status 2
./$script: unknown argument '$bad'
$usage" \
      "$status_calls$(<"$work/out")
$(<"$work/err")"
  done
done

for port in 0 08000 65536 8000x -1 ' 8000'; do
  expect "CALC_WEB_PORT='$port' ./run.sh --web: one line, status 2, nothing installed or built" \
    "status 2
./run.sh: CALC_WEB_PORT must be a port number from 1 to 65535, not '$port'" \
    "$(PORT=$port run run.sh --web)
$(<"$work/err")"
done

# The controls, that the stubs would have seen an installation or a build:
# with good arguments the scripts set up and build.
expect "CALC_WEB_PORT=65535 ./run.sh --web: the web preset built and served on that port" \
  "status 0
cmake --preset web
cmake --build --preset web -j4
node web/serve_site.mjs build/web/site 65535" \
  "$(PORT=65535 run run.sh --web | grep -E '^(status|cmake|node)')"

quick_calls=$(run test.sh --quick)
expect "./test.sh --quick: the lint, the format check, the native preset's build and tests, nothing else" \
  "status 0
npm ci --no-audit --no-fund --loglevel=error
eslint --max-warnings 0 web tests/web
clang-format --dry-run -Werror
cmake --preset native
cmake --build --preset native -j4
ctest --preset native -j4" \
  "$(grep -E '^(status|npm|eslint|clang-format|cmake|ctest|node|wine)' <<<"$quick_calls")"
queried=$(awk '$1 == "dpkg-query" { print $4 }' <<<"$quick_calls" | sort -u)
expect "./test.sh --quick sets up no package of Wine, the browsers, fuzzing or the web build" "" \
  "$(grep -xF -e wine -e wine32:i386 -e xvfb -e chromium -e firefox-esr -e webkit2gtk-driver \
       -e clang -e emscripten -e g++-mingw-w64-i686-win32 <<<"$queried")"
expect "./test.sh --quick sets up node and npm for the lint, cmake and GoogleTest for the unit tests" \
  "clang-format cmake libgtest-dev nodejs npm" \
  "$(grep -xF -e cmake -e clang-format -e libgtest-dev -e nodejs -e npm <<<"$queried" | paste -sd ' ')"

expect_summary
