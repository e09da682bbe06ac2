# SPDX-License-Identifier: GPL-3.0-or-later
# With StartMinimized=1 the program runs with its tray icon and no window.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nStartMinimized=1\n' >"$(e2e_settings_file)"
e2e_run_orvane
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
sleep 1
e2e_orvane_window_count_is $E2E_APP_PID 0 || e2e_fail "a window is shown"
e2e_alive $E2E_APP_PID || e2e_fail "the program ended"
# A second start still brings the window up.
"$E2E_ORVANE" >/dev/null 2>&1
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "the window did not come up"
echo PASS
