# Without CycleSound a short sound plays once: the stream ends while the
# alert dialog stays open, silent.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
wav="$E2E_TMP/beep.wav"
alert_make_wav "$wav" 0.3
alert_write_settings "$wav" 0
due=$(($(date +%s) + 5))
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "$due:Once"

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
