# SPDX-License-Identifier: GPL-3.0-or-later
# The window rectangle is kept in screen pixels at any scale factor, and a
# stored rectangle off the screen or larger than it is brought inside.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

write_rect() {
    mkdir -p "$XDG_CONFIG_HOME/Quillmar"
    printf '[WindowPos]\nLeft=%s\nTop=%s\nRight=%s\nBottom=%s\n' "$@" >"$(e2e_settings_file)"
}
# x,y,width,height of the main window on the screen, in screen pixels.
window_geometry() {
    xwininfo -id "$(e2e_orvane_windows $E2E_APP_PID)" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x "," y "," w "," h}'
}
exit_orvane() {
    e2e_exit_and_answer "$(e2e_orvane_windows $E2E_APP_PID)" alt+y
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "Exit did not end the program"
}

export QT_SCALE_FACTOR=2
write_rect 100 80 900 680
e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
sleep 0.5
[[ "$(window_geometry)" == "100,80,800,600" ]] || e2e_fail "at scale 2 the window is at $(window_geometry)"
exit_orvane
rect="$(e2e_setting WindowPos Left),$(e2e_setting WindowPos Top),$(e2e_setting WindowPos Right),$(e2e_setting WindowPos Bottom)"
[[ "$rect" == "100,80,900,680" ]] || e2e_fail "at scale 2 the stored rectangle became $rect"

# Off the 1280 x 1024 screen, and larger than it: inside the screen.
for stored in "3000 3000 3800 3600" "0 0 4000 3000"; do
    write_rect $stored
    e2e_run_orvane
    e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
    sleep 0.5
    IFS=, read -r x y w h <<<"$(window_geometry)"
    ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024)) || e2e_fail "stored $stored: the window is at $x,$y,$w,$h"
    exit_orvane
done
echo PASS
