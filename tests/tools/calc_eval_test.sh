#!/usr/bin/env bash
# calc-eval's command line: arguments, LF and NUL records, options, errors.
# Usage: calc_eval_test.sh PATH-TO-calc-eval
set -u
eval_bin=$1
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

expect "one result per argument" $'7.\n0.5\nvariable "x" unknown' "$("$eval_bin" '1+2*3' 'sin(30)' 'x+1')"
expect "expressions may start with a minus" $'-5.\n-3.14159265359' "$("$eval_bin" -5 -pi)"
expect "-- ends the options" $'2.' "$("$eval_bin" -- --2)"
expect "radians" $'-0.9880316240929' "$("$eval_bin" --radians 'sin(30)')"
expect "--degrees, also after --radians" $'0.5\n0.5' "$("$eval_bin" --degrees 'sin(30)'; "$eval_bin" --radians --degrees 'sin(30)')"
expect "stdin: one record per line, last LF optional" $'3.\n0\n6.' "$(printf '1+2\n\n2*3' | "$eval_bin")"
expect "stdin: CR stays part of the record" $'Unsupported char :"\r"' "$(printf '1\r\n' | "$eval_bin")"
expect "stdin: NUL-separated records" "$(printf '3.\0000.5\000' | od -c)" "$(printf '1+2\000sin(30)\000' | "$eval_bin" --null | od -c)"
blanks=$(printf '%9999s' '')
expect "records and arguments are cut to 9999 characters like the window's input" $'0\n0\n5.' \
  "$(printf '%s5\n' "$blanks" | "$eval_bin"; "$eval_bin" "${blanks}5"; "$eval_bin" "${blanks:1}5")"
# A record longer than 9999 characters is cut there, also where it spans
# reads of standard input, and the next record starts after its NUL.
x_tail=$(printf '%70000s' '' | tr ' ' x)
expect "NUL-separated records are cut to 9999 characters too" "$(printf '0\0007.\0002.\000' | od -c)" \
  "$(printf '%s5\000%s7%s\0001+1\000' "$blanks" "${blanks:1}" "$x_tail" | "$eval_bin" --null | od -c)"
expect "no records, no output" "" "$("$eval_bin" </dev/null)"

help_text=$("$eval_bin" --help); help_status=$?
expect "--help succeeds and explains" "0 yes" "$help_status $([[ "$help_text" == *"--radians"* ]] && echo yes)"
error_text=$("$eval_bin" --frobnicate 2>&1 >/dev/null); error_status=$?
expect "bad option: status 2 and a message" "2 yes" "$error_status $([[ "$error_text" == *"unknown option"* ]] && echo yes)"

expect_summary
