# SPDX-License-Identifier: GPL-3.0-or-later
# Another program writes the data file while Orvane runs: a new version
# renamed over it and the file rewritten in place are read again and shown
# in the list, and survive the next answer's save and the save at exit of a
# running timer; a removed file is written again at once; a file that can no
# longer be read is not replaced unless the user says so.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm
command -v xclip >/dev/null || e2e_fail "xclip is not installed"

fail() {
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
mkdir -p "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nStartMinimized=0\nAutoMinimize=0\n\n[Sounds]\nAlarm=\n' >"$(e2e_settings_file)"
data="$E2E_TMP/alarms.ovd"
listing() { "$E2E_ORVANE" --list "$data"; }
listed() { listing | grep -q -- "$1"; }
# The focus as a click gives it, never waiting long for a window manager
# that gives it to a dialog instead.
focus() { timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.2; }
main_window() { e2e_orvane_windows "$E2E_APP_PID" | head -n1 | grep .; }
# The rows the window shows, as a user copies them.
shown() {
    local win
    win=$(main_window) || return 1
    focus "$win"
    xdotool key Home shift+End ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}
shows() { shown | grep -q -- "$1"; }
now=$(date +%s)
far=$((now + 86400))
timer="timer@$((now - 60)):Egg timer"
# Another program's versions: rewritten where it is, or renamed over it.
write_in_place() { alert_write_data "$data" "$@"; }
write_renamed_over() {
    alert_write_data "$E2E_TMP/new.ovd" "$@"
    mv -f "$E2E_TMP/new.ovd" "$data"
}
message_box() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Orvane$' 2>/dev/null | head -n1 | grep .; }

# --- renamed over, then an alert answered ---------------------------------
due=$((now + 12))
alert_write_data "$data" "$due:Tea" "alarm@$far:Keep"
e2e_run_orvane "$data"
e2e_wait 15 main_window || fail "no main window"
sleep 1
write_renamed_over "$due:Tea" "alarm@$far:Keep" "alarm@$((far + 60)):Renamed in"
e2e_wait 5 shows "Renamed in" || fail "the renamed-over version is not shown: $(shown)"
read -r dialog delay < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || fail "no alert dialog"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || fail "OK did not close the alert"
sleep 0.5
listed "Renamed in" || fail "the answer's save lost the other program's record: $(listing)"
listed "Keep" || fail "the answer's save lost a record: $(listing)"
shows "Renamed in" || fail "the other program's record left the list"

# --- rewritten in place while a timer runs, then the save at exit ---------
kill -TERM "$E2E_APP_PID"
e2e_wait 5 eval '! e2e_alive $E2E_APP_PID' || fail "Orvane did not end"
alert_write_data "$data" "$timer" "alarm@$far:Keep"
e2e_run_orvane "$data"
e2e_wait 15 main_window || fail "no main window"
sleep 1
write_in_place "$timer" "alarm@$far:Keep" "alarm@$((far + 120)):Written in place"
e2e_wait 5 shows "Written in place" || fail "the version written in place is not shown: $(shown)"
kill -TERM "$E2E_APP_PID"
e2e_wait 5 eval '! e2e_alive $E2E_APP_PID' || fail "Orvane did not end"
listed "Written in place" || fail "the save at exit lost the other program's record: $(listing)"
listed "Egg timer" || fail "the timer is gone: $(listing)"

# --- removed -------------------------------------------------------------
e2e_run_orvane "$data"
e2e_wait 15 main_window || fail "no main window"
sleep 1
rm -f "$data"
e2e_wait 5 test -s "$data" || fail "the removed data file was not written again"
listed "Written in place" || fail "the file written again misses a record: $(listing)"

# --- unreadable: asked before it is replaced -----------------------------
printf 'this is no Orvane file' >"$data"
garbage=$(od -An -c "$data")
sleep 1
win=$(main_window) || fail "no main window"
focus "$win"
xdotool key ctrl+i # a new timer: a change to save
new_timer() { e2e_windows_titled '^New Timer$' | head -n1 | grep .; }
e2e_wait 5 new_timer || fail "no New Timer dialog"
timer_dialog=$(new_timer)
focus "$timer_dialog"
xdotool type "Another"
xdotool key Return
e2e_wait 5 message_box || fail "no question before the unreadable file is replaced"
box=$(message_box)
focus "$box"
xdotool key Return # No, the default
e2e_wait 5 eval '! message_box' || fail "the question did not close"
[[ "$(od -An -c "$data")" == "$garbage" ]] || fail "the unreadable file was replaced without asking"
# Ended by a signal, with nobody to answer: the file stays as it is.
kill -TERM "$E2E_APP_PID"
e2e_wait 5 eval '! e2e_alive $E2E_APP_PID' || fail "Orvane did not end"
[[ "$(od -An -c "$data")" == "$garbage" ]] || fail "the save at exit replaced the unreadable file"
grep -q "cannot read it now" "$E2E_TMP/orvane.log" || fail "the exit did not say why it kept the file"
echo PASS
