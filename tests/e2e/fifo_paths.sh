# SPDX-License-Identifier: GPL-3.0-or-later
# A named pipe where a file is expected stops nothing: as the settings file
# the program starts with the defaults and says so once on standard error,
# leaving the pipe alone; as the alarm sound it is the sound message, then
# the alert.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

settings=$(e2e_settings_file)
mkdir -p "$(dirname "$settings")"
mkfifo "$settings"
e2e_run_orvane
e2e_wait 15 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window with a pipe as the settings file"
kill -TERM $E2E_APP_PID
e2e_wait 5 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the program did not end"
wait $E2E_APP_PID
rc=$?
[[ $rc == 0 ]] || e2e_fail "exit status $rc"
said=$(grep -c "is not a plain file" "$E2E_TMP/orvane.log")
[[ $said == 1 ]] || e2e_fail "said $said times: $(cat "$E2E_TMP/orvane.log")"
[[ -p "$settings" ]] || e2e_fail "the pipe was replaced"
rm -f "$settings"

mkfifo "$E2E_TMP/sound.wav"
alert_write_settings "$E2E_TMP/sound.wav" 1
alert_one_countdown 3 "Piped sound"
# The ALSA backend opens the file on the calling thread.
CANBERRA_DRIVER=alsa e2e_run_orvane "$data"
message_box() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Orvane$' 2>/dev/null | head -n1 | grep .; }
e2e_wait 15 message_box || e2e_fail "no sound message with a pipe as the sound"
alert_no_dialog || e2e_fail "the alert dialog opened together with the sound message"
alert_press_return "$(message_box)"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog after the sound message"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the alert"
echo PASS
