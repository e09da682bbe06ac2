# SPDX-License-Identifier: GPL-3.0-or-later
# A left click on the tray icon opens the hidden window; a right click shows
# the tray menu, whose Open does the same.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
win=$(e2e_orvane_windows $E2E_APP_PID)

e2e_close_window "$win"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window did not hide"
e2e_click_tray_icon $E2E_APP_PID 1 || e2e_fail "cannot click the tray icon"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "a left click did not open the window"

e2e_close_window "$win"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "the window did not hide again"
e2e_click_tray_icon $E2E_APP_PID 3
# The menu is a popup of the program: the first new visible window that is not the main one.
menu_shown() { xdotool search --all --onlyvisible --pid $E2E_APP_PID --class '' 2>/dev/null | grep -v -x "$win" | while read -r id; do
    [[ "$(xwininfo -id "$id" | awk '/Override Redirect/ {print $NF}')" == "yes" ]] && echo "$id"; done | grep -q .; }
e2e_wait 10 menu_shown || e2e_fail "a right click showed no menu"
# Open is the second item: Down twice from the top, then Enter.
xdotool key Down Down Return
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "Open did not bring the window back"
echo PASS
