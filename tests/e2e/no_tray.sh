# SPDX-License-Identifier: GPL-3.0-or-later
# Without a notification area the program still starts, and the close box
# does not hide the window, which could then never be reached again.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound --no-tray

e2e_run_orvane
e2e_wait 15 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
win=$(e2e_orvane_windows $E2E_APP_PID)
e2e_close_window "$win"
sleep 1
e2e_alive $E2E_APP_PID || e2e_fail "the program ended"
# Minimized at most (with no window manager here it stays on screen), never unmapped.
xwininfo -id "$win" | grep -q 'Map State: IsViewable' || e2e_fail "the window was hidden"
[[ -z "$(xdotool search --all --onlyvisible --pid $E2E_APP_PID --name '^Exit$')" ]] || e2e_fail "the close box asked to exit"
echo PASS
