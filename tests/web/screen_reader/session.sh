#!/usr/bin/env bash
# One user's desktop for the screen-reader test, run inside its own
# dbus-run-session on its own X display ($DISPLAY): the accessibility bus
# switched on, Orca started (run_orca.py), then the browser on $1 at $2.
# Everything it writes goes under $3; HOME and the XDG folders point there.
# Arguments after the third go to the browser.
#
#   dbus-run-session -- session.sh chromium|firefox URL FOLDER [BROWSER-ARG...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
browser=$1 url=$2 folder=$3
shift 3

export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" XDG_DATA_HOME="$folder/home/.local/share"
export XDG_CACHE_HOME="$folder/home/.cache" XDG_RUNTIME_DIR="$folder/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$here/speechd" "$XDG_CONFIG_HOME/speech-dispatcher"
export CALC_SPEECHD_FILE="$folder/speechd.txt"
: >"$CALC_SPEECHD_FILE"

# Toolkits and browsers expose their accessibility tree only where the
# session says assistive technology is on.
export GNOME_ACCESSIBILITY=1 NO_AT_BRIDGE=0
gsettings set org.gnome.desktop.interface toolkit-accessibility true
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

/usr/bin/python3 "$here/run_orca.py" "$folder/speech.txt" "$folder/orca-debug.txt" &
orca=$!
# The browser comes after Orca has registered for the desktop's events.
for _ in $(seq 200); do
  grep -q 'ORCA: Starting ATSPI registry' "$folder/orca-debug.txt" 2>/dev/null && break
  sleep 0.05
done

case "$browser" in
  chromium)
    chromium --force-renderer-accessibility --no-default-browser-check --test-type \
      --user-data-dir="$folder/chromium" --window-position=0,0 --window-size=1000,900 "$@" "$url" &
    ;;
  firefox)
    mkdir -p "$folder/firefox"
    cat >"$folder/firefox/user.js" <<'PREFS'
user_pref("accessibility.force_disabled", 0);
user_pref("app.update.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("services.settings.server", "http://127.0.0.1:9/");
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
PREFS
    MOZ_CRASHREPORTER_DISABLE=1 firefox-esr --no-remote --profile "$folder/firefox" --width 1000 --height 900 "$@" "$url" &
    ;;
  *) echo "session.sh: unknown browser $browser" >&2; exit 2 ;;
esac
browser_pid=$!
trap 'kill $browser_pid $orca 2>/dev/null; wait' TERM INT EXIT
wait $browser_pid
