#!/bin/sh
# Instructions per `calculate` call, ours and muparser's, on the short, typical
# and sum/475 rows, counted by valgrind's callgrind (independent of the
# machine's load). Each row runs in calc-count twice, with N and 2N calls; the
# difference divided by N leaves out start-up, the first call's lazy binding
# and the set-up of the row text.
#
#   bench/count_instructions.sh [build-dir]     (default: build/native)
#
# Builds calc-count there (configuring with the bench preset when the
# directory does not have it yet).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/native"}

if ! command -v valgrind >/dev/null 2>&1; then
  echo "count_instructions: valgrind is missing (tools/setup-deps.sh bench)" >&2
  exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^CALC_BUILD_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
  if [ "$build" = "$root/build/native" ]; then
    (cd "$root" && cmake --preset bench >/dev/null)
  else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_BENCH=ON >/dev/null
  fi
fi
cmake --build "$build" --target calc-count -j >/dev/null
count="$build/bin/calc-count"

# Instructions of one run of calc-count: callgrind's "Collected" line.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$count" "$@" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}

per_call() {  # engine row calls
  once=$(instructions "$1" "$2" "$3")
  twice=$(instructions "$1" "$2" $(($3 * 2)))
  echo $(((twice - once + $3 / 2) / $3))
}

echo "| row | ours instructions | muparser instructions | ours / muparser |"
echo "|---|---:|---:|---:|"
for spec in short:100 typical:100 sum/475:10; do
  row=${spec%:*}
  calls=${spec##*:}
  ours=$(per_call ours "$row" "$calls")
  peer=$(per_call muparser "$row" "$calls")
  ratio=$(awk -v a="$ours" -v b="$peer" 'BEGIN { printf "%.3f", a / b }')
  printf '| %s | %s | %s | %s |\n' "$row" "$ours" "$peer" "$ratio"
done
