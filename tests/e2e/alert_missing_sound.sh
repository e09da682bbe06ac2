# SPDX-License-Identifier: GPL-3.0-or-later
# A sound file that cannot be played: the sound message comes first, and no
# alert dialog opens while it is on the screen; then the dialog opens, silent.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
alert_write_settings "$E2E_TMP/deleted.wav" 0
alert_one_countdown 5 "Sound gone"

e2e_run_orvane "$data"
message_box() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Orvane$' 2>/dev/null | head -n1 | grep .; }
e2e_wait 20 message_box || e2e_fail "no sound message"
box=$(message_box)
alert_no_dialog || e2e_fail "the alert dialog opened together with the sound message"
sleep 2
alert_no_dialog || e2e_fail "the alert dialog opened while the sound message is on the screen"
alert_no_stream || e2e_fail "a sound plays"
alert_press_return "$box"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog after the sound message"
alert_no_stream || e2e_fail "a sound plays"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
echo PASS
