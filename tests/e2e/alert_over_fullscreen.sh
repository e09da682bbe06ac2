# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager, an alert that goes off while another program's
# window fills the screen (fullscreen, with the focus) comes up above it:
# the alert dialog is the active window and stacked over the fullscreen one,
# and it is what the screen shows.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
command -v wmctrl >/dev/null 2>&1 || e2e_fail "wmctrl is not installed (scripts/install-deps test)"
command -v import >/dev/null 2>&1 || e2e_fail "ImageMagick's import is not installed"
e2e_start --no-sound --wm

alert_write_settings "" 0
alert_one_countdown 6 "Tea is ready"
e2e_run_orvane "$data"
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"

# The other program: a window made fullscreen through the window manager, focused.
xmessage -geometry 600x400+100+100 -bg black -fg white "another program" &
e2e_track $!
other=""
e2e_wait 5 eval 'other=$(xdotool search --onlyvisible --name "^xmessage$" | head -n1); [[ -n "$other" ]]' ||
    e2e_fail "the other program's window did not show"
wmctrl -i -r "$other" -b add,fullscreen
xdotool windowactivate --sync "$other"
fullscreen() { xprop -id "$other" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
e2e_wait 5 fullscreen || e2e_fail "the other window did not go fullscreen"
e2e_wait 5 eval '[[ "$(xdotool getwindowgeometry "$other" | awk "/Geometry:/ {print \$2}")" == 1280x1024 ]]' ||
    e2e_fail "the fullscreen window does not fill the screen: $(xdotool getwindowgeometry "$other")"
[[ "$(xdotool getactivewindow)" == "$other" ]] || e2e_fail "the fullscreen window is not the active one"

read -r dialog _ < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
e2e_wait 3 eval '[[ "$(xdotool getactivewindow)" == "$dialog" ]]' ||
    e2e_fail "the alert dialog is not the active window (active: $(xdotool getactivewindow), dialog: $dialog)"
# Stacked above the fullscreen window (the window manager's list, bottom to top).
above() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    python3 - "$other" "$dialog" $stack <<'PY'
import sys
other, dialog, stack = int(sys.argv[1]), int(sys.argv[2]), [int(w, 16) for w in sys.argv[3:]]
sys.exit(0 if other in stack and dialog in stack and stack.index(dialog) > stack.index(other) else 1)
PY
}
e2e_wait 3 above || e2e_fail "the alert dialog is stacked below the fullscreen window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
# What the screen shows where the dialog is: the dialog's own pixels.
sleep 0.5
import -silent -window root "$E2E_TMP/screen.png"
import -silent -window "$dialog" "$E2E_TMP/dialog.png"
read -r x y < <(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
read -r w h < <(identify -format '%w %h' "$E2E_TMP/dialog.png")
convert "$E2E_TMP/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/seen.png"
differ=$(alert_pixels_differ "$E2E_TMP/dialog.png" "$E2E_TMP/seen.png")
((differ < w * h / 20)) || e2e_fail "the screen does not show the alert dialog ($differ of $((w * h)) pixels differ)"
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key Return
e2e_wait 5 alert_no_dialog || e2e_fail "Return did not reach the alert dialog"
echo PASS
