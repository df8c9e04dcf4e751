#!/usr/bin/env bash
# Builds the release twice, here and from a copy of the sources in another
# folder (build/repro/src, with build folders of its own, from scratch and
# later), and compares the two byte by byte: sorvane-calc.exe, calc-eval.exe,
# the web module, every site file, the single-file page and the release
# folders (tools/release.sh: the .exe, the page, the site zip, SHA256SUMS).
# Then checks each release folder against its build (tests/release/check_dist.py).
#
# The copy holds the tracked and new files as they are in the working tree:
# for a clean tree that is the last commit, and uncommitted changes do not
# make the two builds differ.
#
# Usage: tools/check_reproducible.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
copy=build/repro/src
die() { echo "reproducible: $*" >&2; exit 1; }
git rev-parse --git-dir >/dev/null 2>&1 || die "needs a git checkout (it copies the files git knows)"

# Both zips carry the last commit's date. The builds must not depend on a
# date: the second one runs without SOURCE_DATE_EPOCH, which GNU ld would
# otherwise take for the PE time stamp.
epoch="$(git log -1 --format=%ct)"
tools/release.sh --out build/dist --epoch "$epoch" >/dev/null

rm -rf build/repro
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done |
  tar --null --verbatim-files-from -T - -cf - | tar -xf - -C "$copy"

start=$(date +%s)
(cd "$copy" && env -u SOURCE_DATE_EPOCH GIT_CEILING_DIRECTORIES="$root/build/repro" \
                   tools/release.sh --out build/dist --epoch "$epoch" >"$root/build/repro/release.log" 2>&1) ||
  die "the second build failed; see build/repro/release.log"
seconds=$(( $(date +%s) - start ))

# The shipped files and those the release is made of.
files=(win32/bin/sorvane-calc.exe win32/bin/calc-eval.exe web/module/calc_module.wasm
       web/sorvane-calc.html)
folders=(web/site dist)
differ=0
for file in "${files[@]}"; do
  if ! cmp -s "build/$file" "$copy/build/$file"; then
    echo "reproducible: $file differs (offset, byte here, byte there):" >&2
    cmp -l "build/$file" "$copy/build/$file" 2>&1 | head -5 >&2 || true
    differ=1
  fi
done
for folder in "${folders[@]}"; do
  diff -r --brief "build/$folder" "$copy/build/$folder" >&2 || differ=1
done
[ "$differ" -eq 0 ] || die "the two builds differ (second one in $copy)"
count=$(( ${#files[@]} + $(find build/web/site build/dist -type f | wc -l) ))
echo "reproducible: $count files byte-identical; the second build from scratch took ${seconds} s on $(nproc 2>/dev/null || echo '?') cores"

python3 tests/release/check_dist.py build/dist build "$epoch"
python3 tests/release/check_dist.py "$copy/build/dist" "$copy/build" "$epoch"
