#!/usr/bin/env bash
# Stops ./run.sh and ./test.sh (named by $1) when they would leave build/ in
# the current folder to someone else: under sudo, whose build/ would belong
# to root and fail the user's next plain run, or when an earlier sudo run
# already left it so. Packages need no sudo run: tools/setup-deps.sh asks
# for the password through sudo itself.
#
#   tools/refuse_sudo.sh ./run.sh
set -euo pipefail
command=$1

if [[ $(id -u) -eq 0 && -n "${SUDO_USER:-}" && "$SUDO_USER" != root ]]; then
  echo "$command: under sudo, build/ would belong to root; run $command as $SUDO_USER, without sudo (it asks for the password itself when it installs packages)" >&2
  exit 1
fi

foreign=$(find build -maxdepth 1 ! -user "$(id -u)" -print -quit 2>/dev/null || true)
if [[ -n "$foreign" ]]; then
  echo "$command: $foreign belongs to another user (an earlier run with sudo?); give build/ back with: sudo chown -R $(id -un): build" >&2
  exit 1
fi
