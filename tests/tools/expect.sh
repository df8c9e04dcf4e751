# The shell tests' one check, sourced: expect NAME EXPECTED ACTUAL prints
# PASS or FAIL with both texts quoted; expect_summary prints the counts and
# fails when any check failed.
failures=0
passes=0

expect() {
  if [[ "$2" == "$3" ]]; then
    echo "PASS $1"
    passes=$((passes + 1))
  else
    echo "FAIL $1"
    echo "  expected: $(printf '%q' "$2")"
    echo "  got:      $(printf '%q' "$3")"
    failures=$((failures + 1))
  fi
}

expect_summary() {
  echo "$passes passed, $failures failed"
  [[ $failures -eq 0 ]]
}
