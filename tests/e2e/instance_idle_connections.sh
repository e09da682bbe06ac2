# SPDX-License-Identifier: GPL-3.0-or-later
# A program of the same user holds a thousand connections to the instance
# socket open without writing a byte, while Orvane has the usual limit of
# 1,024 descriptors: Orvane stays idle, an alert rings and its answer is
# saved, a second start brings the window back within a second, and SIGTERM
# ends the program within a second.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start

alert_use_beep 0
alert_one_countdown 12 "Held up by nobody"
cp "$data" "$E2E_TMP/before.ovd"

bash -c 'ulimit -n 1024 && exec "$0" "$@"' "$E2E_ORVANE" "$data" >>"$E2E_TMP/orvane.log" 2>&1 &
E2E_APP_PID=$!
e2e_track $E2E_APP_PID
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
grep -q '^Max open files *1024 ' "/proc/$E2E_APP_PID/limits" || e2e_fail "the limit is not 1024: $(grep 'open files' "/proc/$E2E_APP_PID/limits")"
socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'orvane-*')
[[ -S "$socket" ]] || e2e_fail "no instance socket in $XDG_RUNTIME_DIR"

/usr/bin/python3 - "$socket" "$E2E_TMP/held" <<'PY' 2>"$E2E_TMP/holder.log" &
import resource, socket, sys, time
path, report = sys.argv[1:3]
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 2048)), hard))
held = []
for _ in range(1000):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(path)
    held.append(s)
open(report, "w").write("%d\n" % len(held))
time.sleep(3600)
PY
holder=$!
e2e_track $holder
e2e_wait 15 test -s "$E2E_TMP/held" || e2e_fail "the thousand connections were not all made: $(cat "$E2E_TMP/holder.log")"

# Idle: the program's time on the processor over two seconds, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$E2E_APP_PID/stat"; }
before=$(cpu_ticks)
sleep 2
ticks=$(($(cpu_ticks) - before))
((ticks * 100 < $(getconf CLK_TCK) * 2 * 20)) || e2e_fail "the program is busy: $ticks ticks in 2 s"
nFds=$(ls "/proc/$E2E_APP_PID/fd" | wc -l)
((nFds < 200)) || e2e_fail "the program holds $nFds descriptors"

read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
alert_delay_ok "$ALERT_DELAY" || e2e_fail "the dialog came ${ALERT_DELAY}s after the due moment"
e2e_wait 3 alert_has_stream || e2e_fail "no sound: $(cat "$E2E_TMP/orvane.log")"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the dialog"
e2e_wait 3 eval '! cmp -s "$data" "$E2E_TMP/before.ovd"' || e2e_fail "the answer was not saved: $(cat "$E2E_TMP/orvane.log")"

# The alert brought the main window up; put away, a second start brings it back.
e2e_wait 5 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window after the alert"
e2e_close_window "$(e2e_orvane_windows $E2E_APP_PID)"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window did not hide"
start=$(date +%s%N)
"$E2E_ORVANE" >"$E2E_TMP/second.log" 2>&1 &
second=$!
e2e_track $second
while ! e2e_orvane_window_count_is $E2E_APP_PID 1 && (($(date +%s%N) - start < 3000000000)); do
    sleep 0.02
done
ms=$((($(date +%s%N) - start) / 1000000))
e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "the second start did not bring the window back"
echo "second start to window: ${ms} ms"
((ms <= 1000)) || e2e_fail "the window came back ${ms} ms after the second start"
e2e_wait 5 eval '! e2e_alive $second' || e2e_fail "the second start did not end"
wait $second
rc=$?
[[ $rc == 0 ]] || e2e_fail "the second start ended with $rc: $(cat "$E2E_TMP/second.log")"

e2e_alive $holder || e2e_fail "the connections were not held to the end"
start=$(date +%s%N)
kill -TERM $E2E_APP_PID
while e2e_alive $E2E_APP_PID && (($(date +%s%N) - start < 3000000000)); do
    sleep 0.02
done
ms=$((($(date +%s%N) - start) / 1000000))
e2e_alive $E2E_APP_PID && e2e_fail "the program did not end on SIGTERM"
echo "SIGTERM to end: ${ms} ms"
((ms <= 1000)) || e2e_fail "the program ended ${ms} ms after SIGTERM"
wait $E2E_APP_PID
echo PASS
