#!/usr/bin/env bash
# Builds the release files (cmake presets win32 and web, only the shipped
# targets) and writes them with their checksums:
#   DIR/sorvane-calc.exe        the Windows program
#   DIR/sorvane-calc.html       the web page as one file, for use from disk
#   DIR/sorvane-calc-site.zip   the served site, every file the site build wrote
#   DIR/SHA256SUMS              checked with: cd DIR && sha256sum -c SHA256SUMS
# The same sources give the same bytes in any folder at any time
# (tools/check_reproducible.sh checks it; docs/releases.md says how).
#
# Usage: tools/release.sh [--out DIR] [--epoch SECONDS]
#   --out    the release folder (default dist/)
#   --epoch  the zip's file times (default SOURCE_DATE_EPOCH, or else the last
#            commit's date); the builds themselves depend on no date.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/dist"
epoch="${SOURCE_DATE_EPOCH:-}"
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --epoch) epoch="$2"; shift 2 ;;
    *) echo "usage: $0 [--out DIR] [--epoch SECONDS]" >&2; exit 2 ;;
  esac
done
die() { echo "release: $*" >&2; exit 1; }

cd "$root"
[ -n "$epoch" ] || epoch="$(git log -1 --format=%ct 2>/dev/null || true)"
[[ "$epoch" =~ ^[0-9]+$ ]] || die "no commit date: run in a git checkout or set SOURCE_DATE_EPOCH"
if git rev-parse --git-dir >/dev/null 2>&1 && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: note: the tree has uncommitted changes; the files are not those of $(git rev-parse --short HEAD)" >&2
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset win32 >/dev/null
cmake --build build/win32 -j"$jobs" --target sorvane-calc calc-eval
cmake --preset web >/dev/null
cmake --build build/web -j"$jobs" --target web_site

names=(sorvane-calc-site.zip sorvane-calc.exe sorvane-calc.html)
mkdir -p "$out"
rm -f "${names[@]/#/$out/}" "$out/SHA256SUMS"
cp build/win32/bin/sorvane-calc.exe build/web/sorvane-calc.html "$out/"
python3 tools/zip_site.py --epoch "$epoch" build/web/site "$out/sorvane-calc-site.zip"
(cd "$out" && sha256sum "${names[@]}" >SHA256SUMS)
echo "release: $(cd "$out" && pwd)"
cat "$out/SHA256SUMS"
