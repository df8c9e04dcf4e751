#!/bin/sh
# Instructions per `calculate` call, ours and muparser's, on the short, typical
# and sum/475 rows, counted by valgrind's callgrind (independent of the
# machine's load). Each row runs in calc-count twice, with N and 2N calls; the
# difference divided by N leaves out start-up, the first call's lazy binding
# and the set-up of the row text.
#
# Then ours on every row calc-count knows (`calc-count --rows`: the
# benchmark's rows and the worst-shaped inputs) against the bound that no
# input of n bytes may pass, 1,000 + 400 n instructions; the script fails
# when one does.
#
#   bench/count_instructions.sh [--write-readme] [build-dir]
#                                  (default build-dir: build/bench)
#
# --write-readme also puts the table in README.md in place of the one there,
# and the range of its ratios into the opening lines, so the README quotes
# what this script printed.
#
# Builds calc-count there (configuring with the bench preset when the
# directory does not have it yet).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
write_readme=false
if [ "${1:-}" = --write-readme ]; then
  write_readme=true
  shift
fi
build=${1:-"$root/build/bench"}

if ! command -v valgrind >/dev/null 2>&1; then
  echo "count_instructions: valgrind is missing (tools/setup-deps.sh bench)" >&2
  exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^CALC_BUILD_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
  if [ "$build" = "$root/build/bench" ]; then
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

table() {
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
}

# Fails after printing every row when one of them passes the bound.
bound_table() {
  echo "| row | bytes | ours instructions | bound 1,000 + 400 bytes |"
  echo "|---|---:|---:|---:|"
  over=0
  tab=$(printf '\t')
  rows=$("$count" --rows)
  while IFS="$tab" read -r row bytes; do
    ours=$(per_call ours "$row" 10)
    bound=$((1000 + 400 * bytes))
    mark=
    if [ "$ours" -gt "$bound" ]; then
      mark=" (over)"
      over=$((over + 1))
    fi
    printf '| %s | %s | %s | %s%s |\n' "$row" "$bytes" "$ours" "$bound" "$mark"
  done <<ROWS
$rows
ROWS
  if [ "$over" -gt 0 ]; then
    echo "count_instructions: $over rows cost more than 1,000 + 400 instructions a byte" >&2
    return 1
  fi
}

if ! $write_readme; then
  table
  echo
  bound_table
  exit
fi
rows=$(table)
printf '%s\n' "$rows"
# The README's table runs from its header line to the first line that is
# not a table row.
readme="$root/README.md"
# The share of muparser's instructions in the README's opening lines is the
# range of the table's ratios, in whole percent.
ROWS="$rows" awk '
  BEGIN {
    n = split(ENVIRON["ROWS"], lines, "\n")
    for (i = 3; i <= n; i++) {
      split(lines[i], cells, "|")
      percent = int(cells[5] * 100 + 0.5)
      if (i == 3 || percent < low) low = percent
      if (i == 3 || percent > high) high = percent
    }
    share = low == high ? "about " low : low " to " high
  }
  /takes (about )?[0-9]+( to [0-9]+)? % of muparser/ {
    sub(/takes (about )?[0-9]+( to [0-9]+)? % of muparser/, "takes " share " % of muparser")
  }
  /^\| row \| ours instructions \|/ { print ENVIRON["ROWS"]; skipping = 1; found = 1; next }
  skipping && /^\|/ { next }
  { skipping = 0; print }
  END { if (!found) exit 1 }
' "$readme" >"$readme.new" || { rm -f "$readme.new"; echo "count_instructions: no table in README.md" >&2; exit 1; }
mv "$readme.new" "$readme"
echo "count_instructions: README.md's table written"
echo
bound_table
