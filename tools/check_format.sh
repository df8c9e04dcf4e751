#!/usr/bin/env bash
# Fails on any C++ file that clang-format would change, by the rules of
# .clang-format (and ui/.clang-format). engine/math/ keeps its ported layout
# (its .clang-format turns formatting off there).
#
#   tools/check_format.sh          every tracked C++ file
#   tools/check_format.sh --fix    rewrite them instead
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.def' ':!:engine/math/*')
if [[ "${1:-}" == "--fix" ]]; then
  exec clang-format -i "${files[@]}"
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check_format.sh: run tools/check_format.sh --fix (clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1))" >&2
  exit 1
fi
echo "check_format.sh: ${#files[@]} C++ files formatted"
