#!/usr/bin/env bash
# What each command of README.md's quick start needs on a fresh Debian 12:
# the packages that tools/setup-deps.sh installs for it, their download
# (apt keeps the archives in /var/cache/apt/archives), their installed size,
# and the free disk that all of it takes with apt's package lists and what
# the command writes (its build folders, npm's packages, the Wine prefix).
#
#   sudo tools/fresh_setup_figures.sh      after ./test.sh, in a clean checkout
#
# The fresh machine is a minimal Debian 12 made by debootstrap in
# build/fresh-debian (kept for the next run), asked with apt-get --print-uris,
# so nothing is installed. Needs root (debootstrap, chroot) and deb.debian.org.
# The sizes of the written folders are measured here: the build folders as
# ./test.sh left them ("-" when missing), a new Wine prefix made for the
# purpose. CALC_DEBIAN_MIRROR picks another mirror.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
  echo "fresh_setup_figures: needs root for debootstrap and chroot: sudo $0" >&2
  exit 1
fi
tools/setup-deps.sh measure wine >&2

# Which groups each command installs, read from the scripts themselves.
groups_of() {  # script, a group that its setup-deps line names
  local line
  line=$(grep -o 'tools/setup-deps.sh [a-z0-9 ]*' "$1" | grep -w "$2" | head -n 1)
  [[ -n "$line" ]] || { echo "fresh_setup_figures: no setup-deps line with '$2' in $1" >&2; exit 1; }
  echo "${line#tools/setup-deps.sh }"
}

# The folders under build/ made by this script stay its invoker's, so that a
# later ./run.sh is not refused for them (tools/refuse_sudo.sh).
make_own_dir() {
  [[ -d "$1" ]] && return
  mkdir "$1"
  if [[ -n "${SUDO_USER:-}" ]]; then chown "$SUDO_USER": "$1"; fi
}
make_own_dir build
make_own_dir build/fresh-debian
fresh=build/fresh-debian/bookworm
mirror=${CALC_DEBIAN_MIRROR:-http://deb.debian.org/debian}
if [[ ! -x "$fresh/usr/bin/apt-get" ]]; then
  echo "fresh_setup_figures: a minimal Debian 12 in $fresh" >&2
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >&2
  # As Debian's installer leaves it: with the updates and the security archive.
  cat >"$fresh/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  # The Wine packages are of the 32-bit architecture; setup-deps adds it too.
  chroot "$fresh" dpkg --add-architecture i386
  # debootstrap keeps the base system's archives; an installed system has none.
  chroot "$fresh" apt-get clean
fi
chroot "$fresh" apt-get update -qq >&2

megabytes() {  # "1,234 kB" as apt prints it (powers of 1000) -> whole MB
  local number=${1% *} unit=${1#* }
  number=${number//,/}
  case "$unit" in
    B) awk -v n="$number" 'BEGIN { printf "%d", n / 1e6 + 0.5 }' ;;
    kB) awk -v n="$number" 'BEGIN { printf "%d", n / 1e3 + 0.5 }' ;;
    MB) awk -v n="$number" 'BEGIN { printf "%d", n + 0.5 }' ;;
    GB) awk -v n="$number" 'BEGIN { printf "%d", n * 1e3 + 0.5 }' ;;
    *) echo "fresh_setup_figures: unknown unit in '$1'" >&2; exit 1 ;;
  esac
}

# Writes "packages download installed" (MB) for the packages of the groups.
apt_figures() {
  local plan packages
  read -r -a packages <<<"$(tools/setup-deps.sh --packages "$@" | tr '\n' ' ')"
  plan=$(chroot "$fresh" apt-get install --print-uris -y "${packages[@]}")
  local counts download installed
  counts=$(grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' <<<"$plan")
  download=$(sed -n 's/^Need to get \([0-9.,]* [kMG]*B\) of archives\.$/\1/p' <<<"$plan")
  installed=$(sed -n 's/^After this operation, \([0-9.,]* [kMG]*B\) of additional disk space will be used\.$/\1/p' <<<"$plan")
  [[ -n "$counts" && -n "$download" && -n "$installed" ]] || { echo "$plan" >&2; exit 1; }
  read -r upgraded _ newly _ <<<"$counts"
  echo "$((upgraded + newly)) $(megabytes "$download") $(megabytes "$installed")"
}

size_of() {  # MB that the folders take, or "-" when one is missing
  local folder
  for folder in "$@"; do [[ -e "$folder" ]] || { echo -; return; }; done
  du -scm --exclude=fresh-debian "$@" | tail -n 1 | cut -f1
}

new_wine_prefix_size() {
  local prefix
  prefix=$(mktemp -d)
  # As ./run.sh starts Wine: without Mono and Gecko.
  WINEPREFIX="$prefix" WINEDLLOVERRIDES="mscoree=;mshtml=" WINEDEBUG=-all \
    wineboot -i </dev/null >/dev/null 2>&1 || true
  WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
  du -sm "$prefix" | cut -f1
  rm -rf "$prefix"
}

lists=$(du -sm "$fresh/var/lib/apt/lists" | cut -f1)
wine_prefix=$(new_wine_prefix_size)
printf '%-14s %-44s %8s %9s %10s %8s %10s\n' command groups packages download installed written "free disk"
row() {  # command, the MB it writes, the script and a group of its setup-deps line
  local command=$1 written=$2 groups
  read -r -a groups <<<"$(groups_of "$3" "$4")"
  read -r packages download installed <<<"$(apt_figures "${groups[@]}")"
  local total=-
  [[ "$written" == - ]] || total=$((download + installed + lists + written))
  printf '%-14s %-44s %8s %6s MB %7s MB %5s MB %7s MB\n' \
    "$command" "${groups[*]}" "$packages" "$download" "$installed" "$written" "$total"
}
win32=$(size_of build/win32)
row ./run.sh "$([[ $win32 == - ]] && echo - || echo $((win32 + wine_prefix)))" run.sh wine
row "./run.sh --web" "$(size_of build/web)" run.sh web
row ./test.sh "$(size_of build node_modules tests/web/node_modules)" test.sh build
echo "free disk: download (apt keeps the archives) + installed + apt's lists ($lists MB) + written;"
echo "written: ./run.sh's build/win32 and a new Wine prefix ($wine_prefix MB), --web's build/web,"
echo "./test.sh's build/ (its own Wine prefix inside) and npm's node_modules"
