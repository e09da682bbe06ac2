# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader switched on while Orvane runs: the program starts with the
# accessibility bus's status off (and no bus address on the X root window),
# is not in the AT-SPI tree, and is there once the status turns on.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
HERE=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    e2e_fail "python3-gi and gir1.2-atspi-2.0 are not installed (scripts/install-deps test)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || e2e_fail "at-spi2-core is not installed"
e2e_start --wm --no-sound --no-tray
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
e2e_track $!
e2e_wait 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    e2e_fail "the accessibility bus did not start"
status() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
        string:org.a11y.Status string:"$1" | awk '/boolean/ {print $NF}'
}
set_status() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:"$1" variant:boolean:"$2" >/dev/null
}
set_status IsEnabled false
set_status ScreenReaderEnabled false
[[ "$(status IsEnabled)" == false ]] || e2e_fail "the status is not off"
# Qt takes a bus address on the root window as "on", whatever the status says.
xprop -root -remove AT_SPI_BUS 2>/dev/null || true

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nStartMinimized=0\n' >"$(e2e_settings_file)"
e2e_run_orvane
e2e_wait 20 e2e_windows_titled ' - Orvane$' || e2e_fail "the main window did not show"
sleep 1
/usr/bin/python3 "$HERE/accessibility_tree.py" find "$E2E_APP_PID" 3 &&
    e2e_fail "the program is in the tree while the status is off: the check proves nothing"

set_status ScreenReaderEnabled true
/usr/bin/python3 "$HERE/accessibility_tree.py" find "$E2E_APP_PID" 10 ||
    { sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2; e2e_fail "a reader switched on later does not find the main window"; }
e2e_log "PASS"
