#!/usr/bin/env bash
# Installs the Debian packages that the named groups need, and only those
# that are missing.
#
#   tools/setup-deps.sh build win32      packages for a native and a Windows build
#   tools/setup-deps.sh --list           the groups and their packages
#   tools/setup-deps.sh --packages GROUP...   the packages of these groups
#
# Runs apt-get as root. Otherwise it starts itself again through sudo, which
# asks for the password (once) on the terminal; where sudo cannot ask (no
# terminal), would refuse (a user not in sudoers) or is missing, it names the
# command to run as root and stops.
# To add a group, add one line to the table below.
set -euo pipefail

# group   packages (":i386" marks a package of the 32-bit architecture)
GROUPS_TABLE='
build     cmake make g++
test      libgtest-dev libgmock-dev python3 llvm
format    clang-format git
lint      nodejs npm
bench     libbenchmark-dev libmuparser-dev valgrind
fuzz      clang libclang-rt-14-dev
win32     g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
wine      wine wine32:i386 fonts-wine
e2e       wine wine32:i386 fonts-wine xvfb x11-apps libx11-6 imagemagick python3
web       emscripten nodejs esbuild python3
webtest   chromium firefox-esr webkit2gtk-driver xvfb nodejs npm python3
screenreader orca at-spi2-core python3-pyatspi speech-dispatcher speech-dispatcher-audio-plugins dbus-daemon dbus-bin libglib2.0-bin xdotool xvfb chromium firefox-esr nodejs
measure   debootstrap
'

usage() {
  echo "usage: $0 GROUP... | --list | --packages GROUP..." >&2
  echo "groups:$(awk 'NF { printf " %s", $1 }' <<<"$GROUPS_TABLE")" >&2
  exit 2
}

packages_of() {
  awk -v g="$1" '$1 == g { $1 = ""; print }' <<<"$GROUPS_TABLE"
}

# sudo reads the password from the controlling terminal, not from stdin.
can_ask_on_terminal() {
  (: </dev/tty) 2>/dev/null
}

# How this user gets root, found without a password prompt:
#   sudo      sudo runs setup-deps now (no password needed, or a terminal to ask on)
#   terminal  sudo needs a password and there is no terminal to ask on
#   refused   sudo would refuse after the password: the user is not in sudoers
#   none      there is no sudo
# sudo -n -v asks about the user's rights as a whole and says in its message
# (read in the C locale) whether a password or the rights are missing.
route_to_root() {
  command -v sudo >/dev/null 2>&1 || { echo none; return; }
  local answer
  if answer=$(LC_ALL=C sudo -n -v 2>&1); then
    echo sudo
  elif [[ $answer == *"may not run sudo"* ]]; then
    echo refused
  elif can_ask_on_terminal; then
    echo sudo
  else
    echo terminal
  fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

[[ $# -gt 0 ]] || usage
if [[ "$1" == "--list" ]]; then
  awk 'NF' <<<"$GROUPS_TABLE"
  exit 0
fi

print_only=false
if [[ "$1" == "--packages" ]]; then
  print_only=true
  shift
  [[ $# -gt 0 ]] || usage
fi

wanted=()
for group in "$@"; do
  read -r -a list <<<"$(packages_of "$group")"
  [[ ${#list[@]} -gt 0 ]] || { echo "$0: unknown group '$group'" >&2; usage; }
  wanted+=("${list[@]}")
done
if $print_only; then
  printf '%s\n' "${wanted[@]}" | sort -u
  exit 0
fi

missing=()
needs_i386=false
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  installed "$package" && continue
  # Some nodejs builds (NodeSource's) carry their own npm and conflict with
  # Debian's package; Debian's npm is needed only when there is no npm.
  [[ "$package" == npm ]] && command -v npm >/dev/null 2>&1 && continue
  missing+=("$package")
  [[ "$package" == *:i386 ]] && needs_i386=true
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup-deps: everything for '$*' is installed"
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "setup-deps: missing packages: ${missing[*]}"
  self=$(realpath "$0")
  case $(route_to_root) in
    sudo)
      # One sudo for the whole installation, so the password is asked once.
      echo "setup-deps: installing them through sudo"
      exec sudo -- "$self" "$@"
      ;;
    terminal)
      echo "setup-deps: sudo needs a password and there is no terminal to ask for it; in a terminal, run" >&2
      echo "  sudo $self $*" >&2
      ;;
    refused)
      echo "setup-deps: $(id -un) may not use sudo here; ask an administrator to run this as root, or run it as root yourself:" >&2
      echo "  su -c '$self $*'" >&2
      ;;
    none)
      echo "setup-deps: there is no sudo; as root, run" >&2
      echo "  su -c '$self $*'" >&2
      ;;
  esac
  echo "setup-deps: then run your command again" >&2
  exit 1
fi

if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
echo "setup-deps: installing ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
