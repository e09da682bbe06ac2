# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures of the manual and the README, taken as a user sees them at
# scales 1 and 2 on a desktop with a window manager, a tray and a sound
# server: the main window at a first start with a few alarms (the default
# size and the columns fitted to the screen and the formats), the alert
# dialog, the tray while an alarm goes off (its tooltip shown) and the About
# box. Each is checked for what it must show; with ORVANE_SCREENSHOT_DIR set
# the pictures go there (docs/ in the tree).
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"
e2e_wait 15 pactl info || e2e_fail "the sound server did not start"
wav="$E2E_TMP/beep.wav"
alert_make_wav "$wav" 0.3

# A window with its frame, as on the screen.
frame_shot() {
    local id=$1 file=$2
    local X Y WIDTH HEIGHT extents left=0 right=0 top=0 bottom=0
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$extents" ]] && IFS=, read -r left right top bottom <<<"$extents"
    import -silent -window root -crop $((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top)) \
        +repage "$file"
}

for scale in 1 2; do
    rm -rf "$XDG_CONFIG_HOME"/* "$XDG_DATA_HOME"/* "$XDG_CACHE_HOME"/*
    mkdir -p "$XDG_CONFIG_HOME/Quillmar"
    # A first start: no column widths stored yet.
    printf '[Settings]\nStartMinimized=0\nCycleSound=1\n\n[Sounds]\nAlarm=%s\n' "$wav" >"$(e2e_settings_file)"
    now=$(date +%s)
    due=$((now + 12))
    data="$E2E_TMP/alarms.ovd"
    alert_write_data "$data" "alarm@$((now + 7200)):Dentist" "recurring@$((now + 86400)):Weekly staff meeting" \
        "timer@$((now - 4000)):Sourdough rising" "$due:Tea is ready" "alarm@$((now + 3 * 86400)):Call the plumber"
    QT_SCALE_FACTOR=$scale e2e_run_orvane "$data"
    W=$(e2e_wait_window " - Orvane$" 15) || e2e_fail "no main window at scale $scale"
    e2e_wait 15 e2e_has_tray_icon "$E2E_APP_PID" || e2e_fail "no tray icon at scale $scale"
    # The default size counts in the screen's units: twice the pixels at scale 2.
    width=$(xwininfo -id "$W" | awk '/Width:/ {print $NF}')
    ((width >= 380 * scale)) || e2e_fail "the first window is $width pixels wide at scale $scale"
    xdotool windowmove --sync "$W" 30 40
    sleep 1
    frame_shot "$W" "$SHOTS/main-window-first-start-scale$scale.png"

    read -r A delay < <(alert_wait_dialog "$due") || true
    [[ -n "${A:-}" ]] || e2e_fail "the countdown did not go off at scale $scale"
    alert_delay_ok "$delay" || e2e_fail "the countdown went off $delay s late at scale $scale"
    sleep 0.8
    frame_shot "$A" "$SHOTS/alert-dialog-scale$scale.png"
    # The tray's tooltip while the alert is open.
    centre=$(e2e_tray_icon_centre "$E2E_APP_PID") || e2e_fail "no tray icon during the alert"
    xdotool mousemove $centre
    sleep 2.5
    import -silent -window root -crop 440x$((80 + 60 * scale))+$((1280 - 440))+0 +repage "$SHOTS/tray-during-alert-scale$scale.png"
    xdotool mousemove 600 600
    alert_press_return "$A"
    e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the alert at scale $scale"

    # Help > About.
    e2e_focus "$W"
    xdotool key alt+h
    sleep 0.4
    xdotool key a
    B=$(e2e_wait_window "^About Orvane$" 5) || e2e_fail "no About box at scale $scale"
    sleep 0.5
    frame_shot "$B" "$SHOTS/about-scale$scale.png"
    xdotool key Escape
    e2e_wait 5 e2e_no_window "^About Orvane$" || e2e_fail "Esc did not close the About box"

    e2e_exit_and_answer "$W" alt+y
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the program did not end at scale $scale"
    width=$(e2e_setting WindowPos Col1Width)
    ((width > 100)) || e2e_fail "the Date column was not fitted at scale $scale: $width"
    e2e_log "scale $scale: Date column $width, alert after $delay s"
done
echo PASS
