# SPDX-License-Identifier: GPL-3.0-or-later
# File > Exit asks first: No keeps the program, Yes ends it and stores the
# window rectangle and the data file for the next start.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
win=$(e2e_orvane_windows $E2E_APP_PID)
xdotool windowmove --sync "$win" 230 170
xdotool windowsize --sync "$win" 520 330

e2e_exit_and_answer "$win" alt+n
sleep 1
e2e_alive $E2E_APP_PID || e2e_fail "No ended the program"
e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "No hid the window"

e2e_exit_and_answer "$win" alt+y
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "Yes did not end the program"
wait $E2E_APP_PID; rc=$?
[[ $rc == 0 ]] || e2e_fail "exit code $rc"

rect="$(e2e_setting WindowPos Left),$(e2e_setting WindowPos Top),$(e2e_setting WindowPos Right),$(e2e_setting WindowPos Bottom)"
[[ "$rect" == "230,170,750,500" ]] || e2e_fail "stored rectangle $rect"
file1=$(e2e_setting 'Recent%20File%20List' File1)
[[ "$file1" == "$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd" ]] || e2e_fail "File1 is '$file1'"

# The next start opens at the stored rectangle.
e2e_run_orvane
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window at the next start"
geometry=$(xwininfo -id "$(e2e_orvane_windows $E2E_APP_PID)" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x "," y "," w "," h}')
[[ "$geometry" == "230,170,520,330" ]] || e2e_fail "next start at $geometry"
echo PASS
