# SPDX-License-Identifier: GPL-3.0-or-later
# The CAP pane of the status bar follows Caps Lock as the X server reports it:
# lit after the key is pressed, grey again after the second press, though
# the presses go to another program's window.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound
command -v import >/dev/null 2>&1 || e2e_fail "ImageMagick's import is not installed"

e2e_run_orvane
e2e_wait 15 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
window=$(e2e_orvane_windows $E2E_APP_PID | head -n1)
sleep 1
# The right end of the status bar, where the CAP, NUM and SCRL panes are.
panes() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}')
    width=${geometry%x*} height=${geometry#*x}
    import -window "$window" -crop "160x24+$((width - 160))+$((height - 24))" +repage "$E2E_TMP/$1.png"
}
same() { [[ $(compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1) == 0 ]]; }

# The keys go to the tray's window, not to ours.
press_elsewhere() {
    xdotool windowfocus --sync "$(e2e_tray_window)"
    xdotool key Caps_Lock
    sleep 0.5
}
panes off
press_elsewhere
panes on
same off on && e2e_fail "the CAP pane did not change when Caps Lock went on"
press_elsewhere
panes off-again
same off off-again || e2e_fail "the CAP pane did not go back when Caps Lock went off"
echo PASS
