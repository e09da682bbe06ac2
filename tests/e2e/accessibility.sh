# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds, over AT-SPI: a ringing alert that announces
# its due line and description, then the main window, New Alarm collapsed
# and with each When choice, the calendar popup and its moves, Options with
# its four pages, New Countdown, New Timer and Modify Timer, all driven
# with xdotool keys (accessibility_tree.py lists the faults it meets).
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
HERE=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    e2e_fail "python3-gi and gir1.2-atspi-2.0 are not installed (scripts/install-deps test)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || e2e_fail "at-spi2-core is not installed"
e2e_start --wm --no-sound --no-tray
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"

# The accessibility bus of the session, as a desktop starts it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
e2e_track $!
e2e_wait 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    e2e_fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir -p "$XDG_CONFIG_HOME/Quillmar" "$XDG_DATA_HOME/Quillmar/Orvane"
printf '[Settings]\nStartMinimized=0\nAutoMinimize=0\n\n[Sounds]\nAlarm=\n' >"$(e2e_settings_file)"
NOW=$(date +%s)
DUE=$((NOW + 6))
alert_write_data "$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd" \
    "countdown@$DUE:Water the plants" "alarm@$((NOW + 86400)):Dentist" \
    "recurring@$((NOW + 7200)):Stand up" "timer@$((NOW - 60)):Tea"
e2e_run_orvane
e2e_wait 20 e2e_windows_titled ' - Orvane$' || e2e_fail "the main window did not show"
alert_wait_dialog "$DUE" >/dev/null || e2e_fail "the alert did not ring"
sleep 1.5 # past the alert's first moments, in which it takes no keys

/usr/bin/python3 "$HERE/accessibility_tree.py" tour "$E2E_APP_PID" "$HERE/../../res/dialogs" "Water the plants" ||
    { sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2; e2e_fail "a screen reader meets the faults above"; }
e2e_log "PASS"
