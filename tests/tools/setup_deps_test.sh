#!/usr/bin/env bash
# How tools/setup-deps.sh gets root, and when tools/refuse_sudo.sh stops a
# run: against stubs of id, sudo, dpkg, dpkg-query and apt-get on a PATH that
# holds nothing else, so nothing is installed. "With a terminal" runs under
# script(1)'s pseudo-terminal, "without" in a new session (setsid) that has
# no controlling terminal.
# Usage: setup_deps_test.sh SOURCE-DIR WORK-DIR
# shellcheck disable=SC2016  # the stubs' bodies expand when they run
set -u
source_dir=$(realpath "$1")
rm -rf "$2" && mkdir -p "$2/bin"
work=$(realpath "$2")
setup="$source_dir/tools/setup-deps.sh"
refuse="$source_dir/tools/refuse_sudo.sh"
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

stubs="$work/bin"
log="$work/calls.log"
for tool in bash awk sort grep realpath find; do
  ln -s "$(command -v "$tool")" "$stubs/$tool"
done
stub() {  # name, body
  printf '#!%s\necho "%s $*" >>"%s"\n%s\n' "$(command -v bash)" "$1" "$log" "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
stub id '[[ $1 == -un ]] && echo alice || echo "$STUB_UID"'
stub dpkg-query '[[ $STUB_INSTALLED == yes ]] && printf "install ok installed"; true'
stub dpkg ''
stub apt-get ''
# sudo -n -v answers as sudo 1.9 does for the configured rights, in English
# only in the C locale; any other call runs the command as root.
stub sudo 'if [[ $1 == -n ]]; then
  case $STUB_SUDO in
    nopass) exit 0 ;;
    password) echo "sudo: a password is required" >&2 ;;
    refused) [[ ${LC_ALL:-} == C ]] && echo "Sorry, user alice may not run sudo on host." >&2 ||
               echo "Leider darf der Benutzer alice sudo auf host nicht ausführen." >&2 ;;
  esac
  exit 1
fi
[[ $1 == -- ]] && shift; STUB_UID=0 exec "$@"'
script_bin=$(command -v script)
setsid_bin=$(command -v setsid)

# Runs setup-deps for "build wine" and prints its status, its output and the
# stubs' calls. uid: 0 or 1000; sudo: none, nopass, password or refused
# (not in sudoers); terminal: yes or no; installed: yes or no. The caller's
# locale is cleared, so that only setup-deps' own choice of it counts.
run_setup() {
  local uid=$1 sudo=$2 terminal=$3 installed=$4 status
  : >"$log"
  rm -f "$stubs/sudo.off"
  [[ $sudo == none ]] && mv "$stubs/sudo" "$stubs/sudo.off"
  local vars=(-u LC_ALL PATH="$stubs" STUB_UID="$uid" STUB_INSTALLED="$installed" STUB_SUDO="$sudo")
  if [[ $terminal == yes ]]; then
    output=$(env "${vars[@]}" SHELL="$stubs/bash" "$script_bin" -qec "$setup build wine" /dev/null </dev/null)
    status=$?
    output=${output//$'\r'/}
  else
    output=$(env "${vars[@]}" "$setsid_bin" -w "$setup" build wine </dev/null 2>&1)
    status=$?
  fi
  [[ -f "$stubs/sudo.off" ]] && mv "$stubs/sudo.off" "$stubs/sudo"
  printf 'status %s\n%s\ncalls:\n%s' "$status" "$output" "$(cat "$log")"
}

# Only the lines that matter: the status, the advice, and every call that
# would change the machine or ask for a password.
decisions() {
  grep -E '^status|^  (sudo|su) |^sudo|^apt-get|^dpkg --add'
}

missing="cmake fonts-wine g++ make wine wine32:i386"
install_calls="dpkg --add-architecture i386
apt-get update
apt-get install -y $missing"

expect "root installs the missing packages, without sudo" \
  "status 0
$install_calls" \
  "$(run_setup 0 none no no | decisions)"

expect "nothing missing: nothing is run, whoever asks" \
  "status 0" \
  "$(run_setup 1000 password no yes | decisions)"

expect "passwordless sudo: one sudo runs the whole installation, no terminal needed" \
  "status 0
sudo -n -v
sudo -- $setup build wine
$install_calls" \
  "$(run_setup 1000 nopass no no | decisions)"

expect "sudo with a password and a terminal: sudo asks once and the installation goes on" \
  "status 0
sudo -n -v
sudo -- $setup build wine
$install_calls" \
  "$(run_setup 1000 password yes no | decisions)"

expect "sudo with a password, no terminal: names the sudo command and stops" \
  "status 1
  sudo $setup build wine
sudo -n -v" \
  "$(run_setup 1000 password no no | decisions)"

for terminal in yes no; do
  expect "not in sudoers (a terminal: $terminal): no password is asked for a refusal; says who can help and what to run as root" \
    "status 1
  su -c '$setup build wine'
sudo -n -v" \
    "$(run_setup 1000 refused $terminal no | decisions)"
done
expect "not in sudoers: the advice names the user and an administrator" \
  "setup-deps: alice may not use sudo here; ask an administrator to run this as root, or run it as root yourself:" \
  "$(run_setup 1000 refused yes no | grep administrator)"

expect "no sudo: names the command to run as root and stops" \
  "status 1
  su -c '$setup build wine'" \
  "$(run_setup 1000 none yes no | decisions)"

# refuse_sudo.sh in a folder whose build/ belongs to the real user: uid is
# what the stubbed id says, SUDO_USER as given ('' for none).
project="$work/project"
mkdir -p "$project/build/native"
owner=$(stat -c %u "$project/build")
run_refuse() {  # uid, SUDO_USER
  (cd "$project" && env -u SUDO_USER ${2:+SUDO_USER="$2"} PATH="$stubs" STUB_UID="$1" "$refuse" ./run.sh 2>&1)
  echo "status $?"
}

expect "sudo ./run.sh is refused with what to run instead" \
  "./run.sh: under sudo, build/ would belong to root; run ./run.sh as alice, without sudo (it asks for the password itself when it installs packages)
status 1" \
  "$(run_refuse 0 alice)"
expect "its owner runs it (as root too, as in CI)" "status 0" "$(run_refuse "$owner" '')"
expect "sudo that ends as the owner (sudo -u, or sudo in a root shell) is no reason to stop" \
  "status 0" "$(run_refuse "$owner" root)"
expect "a build/ left by another user (an earlier sudo run) is named with the fix" \
  "./run.sh: build belongs to another user (an earlier run with sudo?); give build/ back with: sudo chown -R alice: build
status 1" \
  "$(run_refuse $((owner + 1)) '')"

expect_summary
