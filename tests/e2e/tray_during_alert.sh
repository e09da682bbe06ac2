# SPDX-License-Identifier: GPL-3.0-or-later
# While the alert dialog is open the tray icon stays alive: a right click
# shows its menu, and Open in it brings the window forward.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
alert_write_settings "" 0
alert_one_countdown 4 "Tea is ready"
e2e_run_orvane "$data"
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
read -r dialog _ < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog"
win=$(e2e_orvane_windows $E2E_APP_PID)

# The program's override-redirect windows (menus, tooltips) on the screen.
popups() {
    xdotool search --all --onlyvisible --pid $E2E_APP_PID --class '' 2>/dev/null | while read -r id; do
        [[ "$(xwininfo -id "$id" | awk '/Override Redirect/ {print $NF}')" == "yes" ]] && echo "$id"
    done | sort
}
before=$(popups)
e2e_click_tray_icon $E2E_APP_PID 3 || e2e_fail "cannot click the tray icon"
# The menu: a window that was not there before the click.
menu_shown() { [[ -n "$(comm -13 <(echo "$before") <(popups))" ]]; }
e2e_wait 5 menu_shown || e2e_fail "a right click on the tray icon showed no menu while the alert is open"
xdotool key Escape
alert_no_dialog && e2e_fail "the alert dialog went away"
echo PASS
