# SPDX-License-Identifier: GPL-3.0-or-later
# A socket left by a killed instance does not stop the next start.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
ls "$XDG_RUNTIME_DIR"/orvane-* >/dev/null 2>&1 || e2e_fail "no instance socket"
kill -KILL $E2E_APP_PID
wait $E2E_APP_PID 2>/dev/null
ls "$XDG_RUNTIME_DIR"/orvane-* >/dev/null 2>&1 || e2e_log "the killed instance left no socket behind"

e2e_run_orvane
e2e_wait 15 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "the next start shows no window"
e2e_has_tray_icon $E2E_APP_PID || e2e_fail "the next start has no tray icon"
# And it answers a further start in turn.
e2e_close_window "$(e2e_orvane_windows $E2E_APP_PID)"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window did not hide"
"$E2E_ORVANE" >/dev/null 2>&1
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "the restarted instance was not woken"
echo PASS
