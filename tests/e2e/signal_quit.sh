# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM ends the program within a few seconds without asking anything,
# also when its document has no file name, when the save at the end fails,
# and while a start-up message or alert is open; what cannot be saved is
# reported on standard error, and the usual shutdown runs.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

log="$E2E_TMP/orvane.log"
dialogs_of() { xdotool search --all --onlyvisible --pid "$1" --name '^(Orvane|Save As)$' 2>/dev/null; }

# Sends SIGTERM to the program and waits up to 5 s for its end; no message
# box or file dialog may come up meanwhile. Sets rc to its exit status.
term_and_wait() {
    local what=$1 before id n=50
    before=$(dialogs_of $E2E_APP_PID)
    kill -TERM $E2E_APP_PID
    while ((n-- > 0)) && e2e_alive $E2E_APP_PID; do
        for id in $(dialogs_of $E2E_APP_PID); do
            grep -qx "$id" <<<"$before" || e2e_fail "$what: a dialog came up after SIGTERM"
        done
        sleep 0.1
    done
    e2e_alive $E2E_APP_PID && e2e_fail "$what: still running 5 s after SIGTERM"
    wait $E2E_APP_PID
    rc=$?
}

# A damaged data file in the data folder: start-up says so and goes on with
# an "Untitled" document that has no file name.
damaged="$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd"
mkdir -p "$(dirname "$damaged")"
printf 'not an alarm file' >"$damaged"
cp "$damaged" "$E2E_TMP/damaged.copy"

: >"$log"
e2e_run_orvane
e2e_wait 15 eval '[[ -n "$(dialogs_of $E2E_APP_PID)" ]]' || e2e_fail "no message about the damaged file"
alert_press_return "$(dialogs_of $E2E_APP_PID | head -n1)"
e2e_wait 10 xdotool search --onlyvisible --pid $E2E_APP_PID --name '^Untitled - Orvane$' || e2e_fail "no Untitled window"
term_and_wait "Untitled document"
[[ $rc == 0 ]] || e2e_fail "Untitled document: exit status $rc"
# Nothing was changed in it: nothing is written, and nothing is reported lost.
grep -q "Unable to save data!" "$log" && e2e_fail "Untitled document: a save was tried with nothing to save: $(cat "$log")"
cmp -s "$damaged" "$E2E_TMP/damaged.copy" || e2e_fail "the damaged file was written over"

: >"$log"
e2e_run_orvane
e2e_wait 15 eval '[[ -n "$(dialogs_of $E2E_APP_PID)" ]]' || e2e_fail "no message about the damaged file"
term_and_wait "start-up message"
[[ $rc == 0 ]] || e2e_fail "start-up message: exit status $rc"
rm -f "$damaged"

# The save at the end fails: the data file's folder has become a plain file.
alert_write_settings "" 0
folder="$E2E_TMP/alarms"
mkdir -p "$folder"
alert_write_data "$folder/alarms.ovd" "$(($(date +%s) + 3600)):Later"
: >"$log"
e2e_run_orvane "$folder/alarms.ovd"
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
mv "$folder" "$folder.moved"
touch "$folder"
term_and_wait "failing save"
[[ $rc == 0 ]] || e2e_fail "failing save: exit status $rc"
grep -q "Unable to save data!" "$log" || e2e_fail "failing save: not reported: $(cat "$log")"
rm -f "$folder"

# An alarm already due at start-up: SIGTERM while its alert is open leaves
# it pending, and the shutdown stores the data file as the recent one.
due=$(($(date +%s) - 1))
data="$E2E_TMP/due.ovd"
alert_write_data "$data" "$due:Due at start"
: >"$log"
e2e_run_orvane "$data"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "no alert at start-up"
term_and_wait "start-up alert"
[[ $rc == 0 ]] || e2e_fail "start-up alert: exit status $rc"
file1=$(e2e_setting 'Recent%20File%20List' File1)
[[ "$file1" == "$data" ]] || e2e_fail "start-up alert: the shutdown did not run (File1 is '$file1')"
e2e_run_orvane "$data"
read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
[[ -n "${dialog:-}" ]] || e2e_fail "the alarm did not stay pending"
alert_press_return "$dialog"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the alert"
echo PASS
