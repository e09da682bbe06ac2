# SPDX-License-Identifier: GPL-3.0-or-later
# Thirty runs of: an alarm rings over and over, it is dismissed, File > Exit
# is answered Yes. Every run ends cleanly (exit status 0, no crash) and in
# under a second from the answer. The runs take turns between libcanberra's
# ALSA backend (its player threads outlive a cancelled sound) and its
# PulseAudio one. EXIT_RUNS and EXIT_LIMIT (seconds) change the count and the
# bound, for a slower build such as the sanitizer one.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

alert_use_beep 1
data="$E2E_TMP/alarms.ovd"
runs=${EXIT_RUNS:-30}
limit=${EXIT_LIMIT:-1.0}
crashes=0
slowest=0
for ((run = 1; run <= runs; run++)); do
    # Due once start-up is over, so that the alert brings the window up.
    due=$(($(date +%s) + 2))
    alert_write_data "$data" "$due:Ring $run"
    ((run % 2)) && backend=alsa || backend=pulse
    CANBERRA_DRIVER=$backend e2e_run_orvane "$data"
    dialog=$(e2e_wait 15 alert_dialogs && alert_dialogs | head -n1)
    [[ -n "$dialog" ]] || e2e_fail "run $run: no alert dialog"
    e2e_wait 5 alert_has_stream || e2e_fail "run $run: no sound while the alert is open"
    alert_press_return "$dialog"
    e2e_wait 5 alert_no_dialog || e2e_fail "run $run: OK did not close the alert"

    win=$(e2e_wait 5 e2e_orvane_windows $E2E_APP_PID && e2e_orvane_windows $E2E_APP_PID | head -n1)
    [[ -n "$win" ]] || e2e_fail "run $run: no main window after the alert"
    xdotool windowfocus --sync "$win"
    xdotool key alt+f
    sleep 0.2
    xdotool key x
    e2e_wait 10 xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$' ||
        e2e_fail "run $run: no exit question"
    box=$(xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$' | head -n1)
    xdotool windowfocus --sync "$box"
    start=$(date +%s.%N)
    xdotool key alt+y
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "run $run: the program did not end"
    took=$(python3 -c "import sys; print('%.2f' % (float(sys.argv[2]) - float(sys.argv[1])))" "$start" "$(date +%s.%N)")
    wait $E2E_APP_PID
    rc=$?
    if [[ $rc != 0 ]]; then
        crashes=$((crashes + 1))
        e2e_log "run $run: exit status $rc"
    fi
    slowest=$(python3 -c "import sys; print(max(float(sys.argv[1]), float(sys.argv[2])))" "$slowest" "$took")
    e2e_log "run $run ($backend): ended in ${took}s with status $rc"
done
e2e_log "$runs exits: $crashes with a bad status, slowest ${slowest}s"
((crashes == 0)) || e2e_fail "$crashes of $runs exits failed"
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < float(sys.argv[2]) else 1)" "$slowest" "$limit" ||
    e2e_fail "an exit took ${slowest}s"
echo PASS
