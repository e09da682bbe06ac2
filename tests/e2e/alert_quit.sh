# SPDX-License-Identifier: GPL-3.0-or-later
# The session ends while an alert is open: the alarm is not dismissed by it,
# and the next start alerts it again at once.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

alert_write_settings "" 0
alert_one_countdown 4 "Not answered"

e2e_run_orvane "$data"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
kill -TERM "$E2E_APP_PID"
e2e_wait 10 bash -c "! kill -0 $E2E_APP_PID" || e2e_fail "the program did not end on SIGTERM"

e2e_run_orvane "$data"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "the unanswered alarm did not fire again at the next start"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
echo PASS
