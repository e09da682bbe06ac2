# SPDX-License-Identifier: GPL-3.0-or-later
# A countdown comes due while the window is hidden in the notification area:
# the window and the alert dialog come up within a second of its moment, the
# sound plays (again and again with CycleSound), the tray icon flashes, and
# OK ends the sound and the flashing.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

alert_use_beep 1
alert_one_countdown 6 "Tea is ready"

e2e_run_orvane "$data"
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window should start hidden"
e2e_wait 5 alert_take_normal_picture || e2e_fail "cannot take a picture of the tray icon"

read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
echo "delay from due moment to dialog: ${ALERT_DELAY}s"
alert_delay_ok "$ALERT_DELAY" || e2e_fail "the dialog came ${ALERT_DELAY}s after the due moment"
e2e_wait 2 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "the main window did not come up"

e2e_wait 3 alert_has_stream || e2e_fail "no Orvane stream while the dialog is open: $(pactl list sink-inputs)"
# The sound server's mixer shows the stream as Orvane's alarm, not as an ALSA plug-in.
streams=$(pactl list sink-inputs)
grep -q 'application.name = "Orvane"' <<<"$streams" || e2e_fail "the stream is not named Orvane: $streams"
grep -q 'media.role = "event"' <<<"$streams" || e2e_fail "the stream has no event role: $streams"
e2e_wait 3 alert_tray_shows_alarm || e2e_fail "the tray icon does not flash"
sleep 2.2
e2e_wait 1 alert_has_stream || e2e_fail "the 0.3 s sound is not playing again after 2 s (CycleSound)"

alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
e2e_wait 3 alert_no_stream || e2e_fail "the sound goes on after OK: $(pactl list sink-inputs)"
e2e_wait 3 alert_tray_normal || e2e_fail "the tray icon did not return to normal"
grep -q "^Alarm=$wav\$" "$(e2e_settings_file)" || e2e_fail "the sound entry changed"
echo PASS
