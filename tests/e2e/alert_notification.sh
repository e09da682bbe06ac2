# SPDX-License-Identifier: GPL-3.0-or-later
# An alert also shows a desktop notification (dunst as the server): with the
# alert's texts, its click bringing the covered alert dialog to the front,
# and closed when the dialog closes.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm --notify

displayed() { dunstctl count displayed; }
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >"$E2E_TMP/notify.log" 2>&1 &
e2e_track $!

alert_write_settings "" 0
alert_one_countdown 5 "Tea is ready"
e2e_run_orvane "$data"
read -r dialog _ < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
e2e_wait 5 eval '[[ "$(displayed)" == 1 ]]' || e2e_fail "no notification shown ($(displayed))"
grep -q 'string "Alarm"' "$E2E_TMP/notify.log" || e2e_fail "the notification's summary is not Alarm: $(cat "$E2E_TMP/notify.log")"
grep -q 'Tea is ready' "$E2E_TMP/notify.log" || e2e_fail "the notification lacks the description"

# Another program's window over the dialog; a click on the notification brings the dialog back.
xmessage -geometry 900x700+0+0 "another program" &
cover=$!
e2e_track $cover
e2e_wait 5 eval '[[ "$(xdotool getactivewindow)" != "$dialog" ]]' || e2e_fail "the covering window did not take the focus"
dunstctl action 0
e2e_wait 5 eval '[[ "$(xdotool getactivewindow)" == "$dialog" ]]' ||
    e2e_fail "the notification's action did not activate the dialog (active: $(xdotool getactivewindow))"

alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
e2e_wait 5 eval '[[ "$(displayed)" == 0 ]]' || e2e_fail "the notification stayed after the dialog closed"
echo PASS
