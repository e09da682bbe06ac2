# SPDX-License-Identifier: GPL-3.0-or-later
# The Sound page of Options, driven by keys as a user does: Browse picks a
# WAV file in the file dialog, OK, and the next alert plays that file;
# Play plays it once until Stop; None, OK, and the next alert is silent.
# A screenshot of the page with the chosen file is left in
# ORVANE_SCREENSHOT_DIR when that is set.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"
fail() {
    import -silent -window root "$SHOTS/sound-page-failure.png" 2>/dev/null
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
e2e_wait 15 pactl info || fail "the sound server did not start"


# True when one of the program's streams on the sound server plays the file.
stream_plays() {
    pactl list sink-inputs 2>/dev/null | awk -v pid="\"$E2E_APP_PID\"" -v file="\"$1\"" '
        /^Sink Input #/ { if (mine && plays) found = 1; mine = plays = 0 }
        $1 == "application.process.id" && $3 == pid { mine = 1 }
        $1 == "media.filename" { v = $0; sub(/^[^=]*= /, "", v); if (v == file) plays = 1 }
        END { if (mine && plays) found = 1; exit !found }'
}

# Opens Options from the main window and turns to its fourth page, Sound.
open_sound_page() {
    e2e_focus "$W"
    xdotool key ctrl+o
    O=$(e2e_wait_window '^Options$' 5) || fail "Ctrl+O opened no Options"
    e2e_focus "$O"
    xdotool key --delay 150 ctrl+Tab ctrl+Tab ctrl+Tab
    sleep 0.3
}
# OK on the sheet: Return, as the page's buttons leave it to the default one.
sheet_ok() {
    e2e_focus "$O"
    xdotool key Return
    e2e_wait 5 e2e_no_window '^Options$' || fail "OK did not close Options"
}
# Waits for the alert due at $1; its window id in $A.
wait_alert() {
    A=""
    read -r A _ < <(alert_wait_dialog "$1") || true
    [[ -n "$A" ]] || fail "the countdown due at $(date -d "@$1" +%T) did not go off"
}
close_alert() {
    alert_press_return "$A"
    e2e_wait 5 alert_no_dialog || fail "OK did not close the alert"
    e2e_wait 3 alert_no_stream || fail "the sound goes on after OK"
}

# A tone long enough that Stop, not its end, ends it; a first entry that
# names no file, so that only the page can bring this one in.
wav="$E2E_TMP/chime tone.wav"
alert_make_wav "$wav" 6
mkdir -p "$XDG_CONFIG_HOME/Quillmar"
cat >"$(e2e_settings_file)" <<INI
[Settings]
StartMinimized=0
CycleSound=0
AutoMinimize=0

[Sounds]
Alarm=
INI
# Two countdowns: the first after the file is chosen, the second after None.
start=$(date +%s)
DUE1=$((start + 20)) DUE2=$((start + 50))
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "$DUE1:Chosen sound" "$DUE2:No sound"

e2e_run_orvane "$data"
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not appear"

# --- Browse to the WAV file, OK; the next alert plays it --------------------
open_sound_page
xdotool key alt+b
F=$(e2e_wait_window '^Alarm Sound$' 5) || fail "Browse opened no file dialog"
e2e_focus "$F"
# The file name field has the focus when the dialog opens.
xdotool type --delay 20 "$wav"
xdotool key Return
e2e_wait 5 e2e_no_window '^Alarm Sound$' || fail "the file dialog did not take $wav"
e2e_focus "$O"
import -silent -window "$O" "$SHOTS/sound-page.png" || fail "no screenshot of the page"
sheet_ok
e2e_wait 5 eval '[[ "$(e2e_setting Sounds Alarm)" == "$wav" ]]' ||
    fail "OK wrote the sound '$(e2e_setting Sounds Alarm)', not '$wav'"
(($(date +%s) < DUE1)) || fail "choosing the file took until after the first countdown"

wait_alert "$DUE1"
e2e_wait 3 stream_plays "$wav" || fail "the alert plays no stream of $wav: $(pactl list sink-inputs)"
close_alert

# --- Play plays the chosen file once, Stop ends it ------------------------
open_sound_page
alert_no_stream || fail "a sound plays before Play"
xdotool key alt+p
e2e_wait 3 stream_plays "$wav" || fail "Play plays no stream of $wav"
xdotool key alt+t
e2e_wait 2 alert_no_stream || fail "Stop did not end the sound"

# --- None, OK; the next alert is silent -----------------------------------
xdotool key alt+n
sheet_ok
e2e_wait 5 eval '[[ -z "$(e2e_setting Sounds Alarm)" ]]' ||
    fail "None and OK left the sound '$(e2e_setting Sounds Alarm)'"
(($(date +%s) < DUE2)) || fail "the steps took until after the second countdown"
wait_alert "$DUE2"
sleep 1.5
alert_no_stream || fail "the alert plays a sound after None: $(pactl list sink-inputs)"
close_alert
echo PASS
