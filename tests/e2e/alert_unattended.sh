# SPDX-License-Identifier: GPL-3.0-or-later
# Unattended ringing ends. With CycleSound and "Stop the sound after 1
# minutes", an alert nobody answers plays for a minute, then goes quiet and
# stays open. With "and then remind me again" too, it snoozes itself by the
# amount it shows (a minute here), comes back, three times in a row, and the
# fourth time it stays open, silent.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start
e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
wav="$E2E_TMP/beep.wav"
alert_make_wav "$wav" 0.3
settings() { alert_write_settings "$wav" 1 DefRemindAmt=1 DefRemindUnits=0 StopSoundAfter=1 "RemindUnanswered=$1"; }
now() { date +%s.%N; }
secs() { python3 -c "import sys; print('%.1f' % (float(sys.argv[2]) - float(sys.argv[1])))" "$1" "$2"; }
# Waits up to $1 s for the program's stream to end; prints how long it played from $2.
stream_ended_after() {
    local limit=$1 began=$2 end=$(($(date +%s) + $1))
    while (($(date +%s) < end)); do
        alert_has_stream || { secs "$began" "$(now)"; return 0; }
        sleep 0.1
    done
    return 1
}
near_a_minute() { python3 -c "import sys; sys.exit(0 if 58 <= float(sys.argv[1]) <= 62 else 1)" "$1"; }
# Waits for the alert due at $due ($A) and checks that it rings for a minute: rings_a_minute NAME
rings_a_minute() {
    read -r A _ < <(alert_wait_dialog "$due") || true
    [[ -n "${A:-}" ]] || e2e_fail "$1 did not come"
    e2e_wait 3 alert_has_stream || e2e_fail "no sound with $1"
    local began played
    began=$(now)
    played=$(stream_ended_after 75 "$began") || e2e_fail "$1 still rings after 75 s"
    echo "$1 rang $played s"
    near_a_minute "$played" || e2e_fail "$1 rang $played s, not a minute"
}

# --- the sound stops after a minute, the alert stays ------------------------
settings 0
alert_one_countdown 5 "Nobody here"
e2e_run_orvane "$data"
rings_a_minute "the alert"
sleep 2
alert_dialogs | grep -q . || e2e_fail "the alert closed when its sound stopped"
alert_no_stream || e2e_fail "the sound came back"
alert_press_return "$A"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the quiet alert"
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null

# --- and then it snoozes itself, three times in a row -----------------------
settings 1
alert_one_countdown 5 "Still nobody"
e2e_run_orvane "$data"
for n in 1 2 3 4; do
    rings_a_minute "alert $n"
    if ((n < 4)); then
        e2e_wait 3 alert_no_dialog || e2e_fail "alert $n did not snooze itself"
        # Snoozed by a minute from the minute it went quiet in.
        due=$((($(date +%s) / 60 + 1) * 60))
    fi
done
sleep 3
alert_dialogs | grep -q . || e2e_fail "the fourth alert did not stay open"
alert_no_stream || e2e_fail "the fourth alert is not quiet"
listing=$(QT_QPA_PLATFORM=offscreen "$E2E_ORVANE" --list "$data" 2>&1)
grep -q "^[0-9].* Still nobody\$" <<<"$listing" || e2e_fail "the countdown is not pending: $listing"
echo PASS
