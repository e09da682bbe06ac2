# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts with its window and its icon in the notification area.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
title=$(xdotool getwindowname "$(e2e_orvane_windows $E2E_APP_PID)")
[[ "$title" == "Orvane.ovd - Orvane" ]] || e2e_fail "window title is '$title'"
echo PASS
