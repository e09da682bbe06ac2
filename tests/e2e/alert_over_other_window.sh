# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager, an alert that goes off while another program's
# window has the focus comes up as the active window, above that one.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

alert_write_settings "" 0
alert_one_countdown 5 "Tea is ready"
e2e_run_orvane "$data"
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
xmessage -geometry 1000x800+0+0 "another program" &
e2e_track $!
other=""
e2e_wait 5 eval 'other=$(xdotool search --onlyvisible --name "^xmessage$" | head -n1); [[ -n "$other" ]]' ||
    e2e_fail "the other program's window did not show"
xdotool windowfocus --sync "$other" windowraise "$other"
read -r dialog _ < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
e2e_wait 3 eval '[[ "$(xdotool getactivewindow)" == "$dialog" ]]' ||
    e2e_fail "the alert dialog is not the active window (active: $(xdotool getactivewindow), dialog: $dialog)"
# Keys go to it: Return is its OK.
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key Return
e2e_wait 5 alert_no_dialog || e2e_fail "Return did not reach the alert dialog"
echo PASS
