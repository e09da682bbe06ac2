# SPDX-License-Identifier: GPL-3.0-or-later
# New date and time forms chosen in Options fit the list's columns again, at
# scales 1 and 2: a first start fits them to long dates and 24-hour times; a
# later start, told 12-hour times and short dates, widens the Time column
# for its AM and PM and narrows the Date column. Screenshots of the list are
# left in ORVANE_SCREENSHOT_DIR when that is set.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm --no-sound
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"

# Starts the program on the data file and waits for its window, in $W.
start() {
    QT_SCALE_FACTOR=$scale e2e_run_orvane "$data"
    W=$(e2e_wait_window " - Orvane$" 15) || e2e_fail "no main window at scale $scale"
    sleep 1
}
finish() {
    e2e_exit_and_answer "$W" alt+y
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the program did not end at scale $scale"
}
# Chooses a radio button of an Options page by arrow keys: page (1 Date,
# 2 Time), key, count; then OK.
choose() {
    e2e_focus "$W"
    xdotool key ctrl+o
    O=$(e2e_wait_window '^Options$' 5) || e2e_fail "Ctrl+O opened no Options"
    e2e_focus "$O"
    local i
    for ((i = 0; i < $1; i++)); do xdotool key ctrl+Tab; sleep 0.15; done
    xdotool key Tab
    sleep 0.2
    for ((i = 0; i < $3; i++)); do xdotool key "$2"; sleep 0.1; done
    xdotool key Return
    e2e_wait 5 e2e_no_window '^Options$' || e2e_fail "OK did not close Options"
}

for scale in 1 2; do
    rm -rf "$XDG_CONFIG_HOME"/* "$XDG_DATA_HOME"/*
    mkdir -p "$XDG_CONFIG_HOME/Quillmar"
    # Long dates ("Wednesday, September 23, 2026") and 24-hour times.
    printf '[Settings]\nStartMinimized=0\nDateFormat=2\nTimeFormat=2\n' >"$(e2e_settings_file)"
    data="$E2E_TMP/alarms.ovd"
    morning=$(date -d 'tomorrow 06:30' +%s)
    alert_write_data "$data" "alarm@$morning:Morning run" "alarm@$((morning + 12 * 3600)):Evening class" \
        "alarm@$((morning + 4 * 86400 + 5 * 3600)):Dentist appointment"
    start
    finish
    date1=$(e2e_setting WindowPos Col1Width)
    time1=$(e2e_setting WindowPos Col2Width)

    start
    choose 2 Up 1   # "5:00 PM (12 Hour)"
    choose 1 Down 3 # "2/28/71"
    [[ "$(e2e_setting Settings TimeFormat)" == 1 && "$(e2e_setting Settings DateFormat)" == 5 ]] ||
        e2e_fail "Options did not take 12-hour times and short dates at scale $scale"
    sleep 0.5
    import -silent -window "$W" "$SHOTS/list-12-hour-scale$scale.png"
    finish
    date2=$(e2e_setting WindowPos Col1Width)
    time2=$(e2e_setting WindowPos Col2Width)
    e2e_log "scale $scale: Date $date1 -> $date2, Time $time1 -> $time2"
    ((time2 > time1)) || e2e_fail "the Time column stayed $time1 wide for 12-hour times at scale $scale"
    ((date2 < date1)) || e2e_fail "the Date column stayed $date1 wide for short dates at scale $scale"
done
echo PASS
