#!/usr/bin/env bash
# Builds the fuzz preset and runs calc-fuzz for a bounded time; exits
# non-zero on any finding (crash, sanitizer report, broken invariant,
# timeout, leak). Findings are written to build/fuzz/artifacts/.
#
#   fuzz/run_fuzz.sh [seconds] [libFuzzer options...]
#
# Default 60 s. Longer local run on 8 cores, for example before a release:
#   fuzz/run_fuzz.sh 3600 -fork=8
# The corpus grown by earlier runs stays in build/fuzz/corpus and is reused.
set -euo pipefail

seconds=${1:-60}
[[ $# -gt 0 ]] && shift

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target calc-fuzz -j "$(nproc)"

seeds=build/fuzz/seeds
corpus=build/fuzz/corpus
artifacts=build/fuzz/artifacts
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$artifacts"

# One file per line of seeds.txt, escapes expanded.
n=0
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  n=$((n + 1))
  printf '%b' "$line" >"$seeds/seed_$(printf '%03d' "$n")"
done <fuzz/seeds.txt

# Long inputs near the 9999-character and arena limits, which mutation
# alone reaches slowly.
repeat() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
repeat '12.5+' 1999 >"$seeds/long_sum"
repeat '(' 9999 >"$seeds/long_open_parens"
repeat '-' 9998 >"$seeds/long_signs"; printf 1 >>"$seeds/long_signs"
repeat 'sin(' 2499 >"$seeds/long_calls"
repeat 'a' 9999 >"$seeds/long_name"
{ printf 'tanh('; repeat 'b' 9990; printf ')'; } >"$seeds/long_function_name"
{ printf '/*'; repeat 'x*' 4998; } >"$seeds/long_comment"
# The largest inputs the arena admits (tests/data/deep_inputs.txt), so that
# mutations run out of room at every step of the lexer, the parser and the
# evaluator. A pattern's [piece*n] is the piece n times, [piece*340] 340
# times; the <sum_of_terms> row, which only the C++ readers build, is left
# out.
expand() {  # pattern n
  local rest=$1 n=$2 piece count re='^([^[]*)\[([^]*]*)\*(n|[0-9]+)\](.*)$'
  while [[ $rest =~ $re ]]; do
    printf '%s' "${BASH_REMATCH[1]}"
    piece=${BASH_REMATCH[2]}
    count=${BASH_REMATCH[3]}
    rest=${BASH_REMATCH[4]}
    [[ $count == n ]] && count=$n
    repeat "$piece" "$count"
  done
  printf '%s' "$rest"
}
trim() { local text=$1; text=${text#"${text%%[! ]*}"}; printf '%s' "${text%"${text##*[! ]}"}"; }
limit=0
while IFS='|' read -r _ pattern largest _; do
  pattern=$(trim "$pattern")
  [[ -z $pattern || $pattern == \<* ]] && continue
  limit=$((limit + 1))
  expand "$pattern" "$(trim "$largest")" >"$seeds/limit_$(printf '%02d' "$limit")"
done < <(grep -v -e '^#' -e '^$' tests/data/deep_inputs.txt)

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

exec build/fuzz/bin/calc-fuzz \
  -max_len=9999 -timeout=5 -max_total_time="$seconds" \
  -dict=fuzz/calc.dict -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$@" "$corpus" "$seeds"
