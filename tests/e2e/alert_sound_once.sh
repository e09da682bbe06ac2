# SPDX-License-Identifier: GPL-3.0-or-later
# Without CycleSound a short sound plays once: the stream ends while the
# alert dialog stays open, silent.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

alert_use_beep 0
alert_one_countdown 5 "Once"

e2e_run_orvane "$data"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
e2e_wait 3 alert_has_stream || e2e_fail "no Orvane stream while the dialog is open"
e2e_wait 5 alert_no_stream || e2e_fail "the sound goes on without CycleSound"
sleep 1.5
alert_no_stream || e2e_fail "the sound started again without CycleSound"
[[ -n "$(alert_dialogs)" ]] || e2e_fail "the dialog closed by itself"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
echo PASS
