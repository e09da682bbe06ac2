# SPDX-License-Identifier: GPL-3.0-or-later
# An alarm comes due while the Options sheet is open: its sound and its
# desktop notification come on its second, the alert itself when the sheet
# is closed, and the answer is in the file. One that comes due while the New
# Alarm editor or the Exit question is open (they touch no record) rings and
# its alert comes up over it at once.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm --notify
fail() {
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
e2e_wait 15 pactl info || fail "the sound server did not start"
displayed() { dunstctl count displayed; }

wav="$E2E_TMP/beep.wav"
alert_make_wav "$wav" 0.3
mkdir -p "$XDG_CONFIG_HOME/Quillmar"
cat >"$(e2e_settings_file)" <<INI
[Settings]
StartMinimized=0
CycleSound=1
AutoMinimize=0

[Sounds]
Alarm=$wav
INI
start=$(date +%s)
DUE1=$((start + 12)) DUE2=$((start + 30)) DUE3=$((start + 46))
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "$DUE1:Tea is ready" "$DUE2:Call home" "$DUE3:Leave now"
e2e_run_orvane "$data"
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not appear"

# Seconds from the moment $1 to when the command "$3 ..." first succeeds,
# waiting up to $2 seconds.
seconds_until() {
    local due=$1 limit=$2 end
    shift 2
    end=$(($(date +%s) + limit))
    while (($(date +%s) < end)); do
        if "$@"; then
            python3 -c "import sys; print('%.3f' % (float(sys.argv[1]) - $due))" "$(date +%s.%N)"
            return 0
        fi
        sleep 0.02
    done
    return 1
}
within_a_second() { python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) <= 1.0 else 1)" "$1"; }
# The alert due at $1 comes up over the open window ($2 names it) at once,
# with its sound, and OK answers it: the window stays.
alert_at_once_over() {
    local due=$1 what=$2 delay
    read -r A delay < <(alert_wait_dialog "$due") || true
    [[ -n "${A:-}" ]] || fail "no alert over $what"
    echo "alert $delay s after the due moment, over $what"
    alert_delay_ok "$delay" || fail "the alert came $delay s after the due moment"
    e2e_wait 2 alert_has_stream || fail "no sound with the alert over $what"
    alert_press_return "$A"
    e2e_wait 5 alert_no_dialog || fail "OK did not close the alert"
}

# --- the Options sheet open over the due moment -----------------------------
e2e_focus "$W"
xdotool key ctrl+o
O=$(e2e_wait_window '^Options$' 5) || fail "Ctrl+O opened no Options"
(($(date +%s) < DUE1)) || fail "Options opened only after the first alarm was due"
delay=$(seconds_until "$DUE1" 15 alert_has_stream) || fail "no sound while the sheet is open"
echo "sound $delay s after the due moment, with Options open"
within_a_second "$delay" || fail "the sound came $delay s after the due moment"
delay=$(seconds_until "$DUE1" 5 eval '[[ "$(displayed)" == 1 ]]') || fail "no notification while the sheet is open"
echo "notification $delay s after the due moment"
within_a_second "$delay" || fail "the notification came $delay s after the due moment"
sleep 1
alert_no_dialog || fail "the alert opened over the Options sheet"
e2e_windows_titled '^Options$' | grep -q . || fail "the Options sheet went away"
e2e_focus "$O"
xdotool key Escape
e2e_wait 5 e2e_no_window '^Options$' || fail "Esc did not close Options"
read -r A _ < <(alert_wait_dialog "$DUE1") || true
[[ -n "${A:-}" ]] || fail "no alert after the sheet closed"
alert_has_stream || fail "the sound stopped between the sheet and the alert"
alert_press_return "$A"
e2e_wait 5 alert_no_dialog || fail "OK did not close the alert"
e2e_wait 3 alert_no_stream || fail "the sound goes on after OK"
e2e_wait 5 eval '[[ "$(displayed)" == 0 ]]' || fail "the notification stayed after the alert"

# --- the New Alarm editor open over the due moment --------------------------
e2e_focus "$W"
xdotool key ctrl+n
N=$(e2e_wait_window '^New Alarm$' 5) || fail "Ctrl+N opened no New Alarm"
(($(date +%s) < DUE2)) || fail "New Alarm opened only after the second alarm was due"
alert_at_once_over "$DUE2" "the New Alarm editor"
e2e_windows_titled '^New Alarm$' | grep -q . || fail "the New Alarm editor went away"
e2e_focus "$N"
xdotool key Escape
e2e_wait 5 e2e_no_window '^New Alarm$' || fail "Esc did not close New Alarm"

# --- the Exit question open over the due moment ---------------------------
e2e_focus "$W"
xdotool key alt+f
sleep 0.3
xdotool key x
Q=$(e2e_wait_window '^Exit$' 5) || fail "File > Exit asked nothing"
(($(date +%s) < DUE3)) || fail "the Exit question came only after the third alarm was due"
alert_at_once_over "$DUE3" "the Exit question"
e2e_windows_titled '^Exit$' | grep -q . || fail "the Exit question went away"
e2e_focus "$Q"
xdotool key Return # No is the default
e2e_wait 5 e2e_no_window '^Exit$' || fail "No did not close the Exit question"
e2e_alive "$E2E_APP_PID" || fail "the program ended on No"

# Every answer is in the file: the countdowns have occurred.
listing=$(QT_QPA_PLATFORM=offscreen "$E2E_ORVANE" --list "$data" 2>&1)
for d in "Tea is ready" "Call home" "Leave now"; do
    grep -q "^\*Occurred\* .* $d\$" <<<"$listing" || fail "$d is not answered in the file: $listing"
done
echo PASS
