# SPDX-License-Identifier: GPL-3.0-or-later
# Missed alarms in one list: a start after a week away with seven missed
# alarms (one-time, countdowns, daily and weekly... a series, a reminder)
# shows one "Missed Alarms" window with one sound and one notification, and
# Dismiss All leaves the file as answering each alert one by one leaves a
# copy of it. A picture of the window is left in ORVANE_SCREENSHOT_DIR when set.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm --notify
e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"
displayed() { dunstctl count displayed; }
wav="$E2E_TMP/beep.wav"
alert_make_wav "$wav" 0.3
settings() { alert_write_settings "$wav" 1 "MissedInOneList=$1"; }
now=$(date +%s)
day=86400
data="$E2E_TMP/alarms.ovd" copy="$E2E_TMP/copy.ovd"
alert_write_data "$data" "alarm@$((now - 6 * day)):Dentist" "$((now - 5 * day)):Tea" \
    "recurring@$((now - 7 * day + 600)):Pills" "reminder@$((now - 3 * day)):Walk" \
    "alarm@$((now - 2 * day)):Call home" "$((now - 3600)):Eggs" "alarm@$((now - 120)):Standup" \
    "alarm@$((now + day)):Tomorrow"
cp "$data" "$copy"
listing() { QT_QPA_PLATFORM=offscreen "$E2E_ORVANE" --list "$1" 2>&1; }

settings 1
e2e_run_orvane "$data"
M=$(e2e_wait_window '^Missed Alarms$' 15) || e2e_fail "no Missed Alarms window"
e2e_wait 3 alert_has_stream || e2e_fail "no sound with the list"
e2e_wait 5 eval '[[ "$(displayed)" == 1 ]]' || e2e_fail "not one notification ($(displayed))"
alert_no_dialog || e2e_fail "an alert came with the list"
sleep 0.5
import -silent -window "$M" "$SHOTS/missed-alarms.png" 2>/dev/null || e2e_fail "no picture of the list"
alert_press_return "$M" # Dismiss All is the default button
e2e_wait 5 e2e_no_window '^Missed Alarms$' || e2e_fail "Dismiss All did not close the list"
e2e_wait 3 alert_no_stream || e2e_fail "the sound goes on after Dismiss All"
e2e_wait 5 eval '[[ "$(displayed)" == 0 ]]' || e2e_fail "the notification stayed"
sleep 1
alert_no_dialog || e2e_fail "an alert followed Dismiss All"
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null

# The copy, one alert at a time.
settings 0
e2e_run_orvane "$copy"
n=0
while read -r A _ < <(alert_wait_dialog "$(date +%s)"); [[ -n "${A:-}" ]] && ((n < 12)); do
    n=$((n + 1))
    alert_press_return "$A"
    e2e_wait 5 eval '[[ "$(alert_dialogs | head -n1)" != "$A" ]]' || e2e_fail "OK did not close alert $n"
    sleep 0.5
    alert_dialogs | grep -q . || break
done
((n == 7)) || e2e_fail "$n alerts one by one, not 7 (a series missed many times comes once)"
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null
[[ "$(listing "$data")" == "$(listing "$copy")" ]] ||
    e2e_fail "Dismiss All and one by one differ: $(diff <(listing "$data") <(listing "$copy"))"
echo "$(listing "$data")"
echo PASS
