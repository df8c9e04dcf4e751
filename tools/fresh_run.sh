#!/usr/bin/env bash
# Times one command of README.md's quick start on a fresh machine: a new copy
# of the minimal Debian 12 that tools/fresh_setup_figures.sh made, holding a
# clone of this checkout's commit (and git, which made it; the release check
# needs a checkout), where the command installs its packages
# from deb.debian.org and builds. Every output line is stamped with the
# seconds since the start; so is the moment the calculator's window is
# shown and the moment the web page first answers. The command is stopped
# after LIMIT seconds (./run.sh and ./run.sh --web do not end by themselves).
#
#   sudo tools/fresh_run.sh LIMIT COMMAND...     e.g. 600 ./run.sh --web
#
# ./run.sh shows its window in a virtual X display started here. The copy is
# removed afterwards (CALC_KEEP_FRESH=1 keeps it in build/fresh-debian/run).
# On a network whose HTTPS goes through a proxy with its own certificate
# authority, CALC_FRESH_CA=FILE gives node and npm that certificate.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ $# -ge 2 ]] || { echo "usage: sudo $0 LIMIT COMMAND..." >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "fresh_run: needs root for chroot: sudo $0 $*" >&2; exit 1; }
limit=$1
shift
base=build/fresh-debian/bookworm
[[ -x "$base/usr/bin/apt-get" ]] || { echo "fresh_run: no $base: run tools/fresh_setup_figures.sh first" >&2; exit 1; }
if [[ -n "$(find "$base/var/cache/apt/archives" -name '*.deb' -print -quit)" ]]; then
  echo "fresh_run: $base has packages in apt's cache; it is not fresh" >&2
  exit 1
fi

machine=build/fresh-debian/run
rm -rf "$machine"
cp -a "$base" "$machine"
git clone -q --no-checkout "$PWD" "$machine/root/calc"
git -C "$machine/root/calc" checkout -q "$(git rev-parse HEAD)"
extra_ca=()
if [[ -n "${CALC_FRESH_CA:-}" ]]; then
  cp "$CALC_FRESH_CA" "$machine/root/network-ca.crt"
  extra_ca=(NODE_EXTRA_CA_CERTS=/root/network-ca.crt)
fi

display_number=$(for n in $(seq 90 120); do [[ -e /tmp/.X11-unix/X$n ]] || { echo "$n"; break; }; done)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
xvfb_pid=
cleanup() {
  # Wine's server outlives the window; it ends with its prefix's own command.
  if [[ -x "$machine/usr/bin/wineserver" ]]; then chroot "$machine" env HOME=/root wineserver -k 2>/dev/null || true; fi
  [[ -z "$xvfb_pid" ]] || kill "$xvfb_pid" 2>/dev/null || true
  for mount in tmp/.X11-unix dev/pts dev sys proc; do
    mountpoint -q "$machine/$mount" && umount -l "$machine/$mount"
  done
  # Never remove files through a mount that is still there (the host's /dev).
  if grep -q " $(realpath "$machine")/" /proc/mounts; then
    echo "fresh_run: $machine still has mounts; not removed" >&2
  elif [[ -z "${CALC_KEEP_FRESH:-}" ]]; then
    rm -rf "$machine"
  fi
}
trap cleanup EXIT
for mount in proc sys dev dev/pts; do mount --bind "/$mount" "$machine/$mount"; done
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
mkdir -p "$machine/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$machine/tmp/.X11-unix"
chroot "$machine" apt-get install -qq -y --no-install-recommends git >/dev/null
chroot "$machine" apt-get clean

start=$(date +%s.%N)
stamp() {
  local line
  while IFS= read -r line; do
    printf '[%6.1f] %s\n' "$(echo "$(date +%s.%N) - $start" | bc)" "$line"
  done
}
# The moments that no output line marks: the window, the page's answer.
watch_for_results() {
  local window=false page=false
  while sleep 0.5; do
    if ! $window && xwininfo -display ":$display_number" -root -tree 2>/dev/null | grep -q '"Sorvane/calc 1.1"'; then
      window=true
      echo "fresh_run: the calculator's window is shown"
    fi
    if ! $page && curl -fs "http://127.0.0.1:$port/" >/dev/null 2>&1; then
      page=true
      echo "fresh_run: the web page answers"
    fi
  done
}
watch_for_results | stamp &
watcher=$!
status=0
timeout -k 10 "$limit" chroot "$machine" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  DISPLAY=":$display_number" CALC_WEB_PORT="$port" "${extra_ca[@]}" \
  bash -c 'cd /root/calc && exec "$@"' fresh-run "$@" </dev/null 2>&1 | stamp || status=$?
kill "$watcher" 2>/dev/null || true
echo "fresh_run: '$*' ended with status $status after $(echo "$(date +%s.%N) - $start" | bc | cut -d. -f1) s (limit $limit s)"
echo "fresh_run: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
