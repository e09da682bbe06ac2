# SPDX-License-Identifier: GPL-3.0-or-later
# A notification area that starts after Orvane (as at login) gets the icon:
# the program leaves its no-tray mode, and closing the window hides it.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-tray --no-sound

e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
sleep 1

trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
E2E_TRAYER_PID=$!
e2e_track $E2E_TRAYER_PID
e2e_wait 15 e2e_tray_window || e2e_fail "trayer did not start"
e2e_wait 10 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon after the notification area started"

e2e_close_window "$(e2e_orvane_windows $E2E_APP_PID)"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the close box did not hide the window to the tray"
e2e_alive $E2E_APP_PID || e2e_fail "the program ended"
echo PASS
