# SPDX-License-Identifier: GPL-3.0-or-later
# The close box only hides the window: the program and its tray icon stay.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
e2e_close_window "$(e2e_orvane_windows $E2E_APP_PID)"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window is still shown"
sleep 1
e2e_alive $E2E_APP_PID || e2e_fail "the program ended"
e2e_has_tray_icon $E2E_APP_PID || e2e_fail "the tray icon went away"
[[ -z "$(xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$')" ]] || e2e_fail "the close box asked to exit"
echo PASS
