# SPDX-License-Identifier: GPL-3.0-or-later
# A second start shows the hidden first instance's window and ends itself
# without a window of its own.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

e2e_run_orvane
first=$E2E_APP_PID
e2e_wait 10 e2e_orvane_window_count_is $first 1 || e2e_fail "no main window"
e2e_close_window "$(e2e_orvane_windows $first)"
e2e_wait 10 e2e_orvane_window_count_is $first 0 || e2e_fail "the window did not hide"

"$E2E_ORVANE" >>"$E2E_TMP/second.log" 2>&1 &
second=$!
e2e_track $second
e2e_wait 10 eval '! e2e_alive $second' || e2e_fail "the second start did not end"
wait $second; rc=$?
[[ $rc == 0 ]] || e2e_fail "the second start ended with $rc"
e2e_wait 10 e2e_orvane_window_count_is $first 1 || e2e_fail "the first instance's window did not come back"
e2e_alive $first || e2e_fail "the first instance ended"
windows=$(xdotool search --all --onlyvisible --name ' - Orvane$' | grep -c .)
[[ $windows == 1 ]] || e2e_fail "$windows main windows are shown"
[[ ! -s "$E2E_TMP/second.log" ]] || e2e_fail "a plain second start printed: $(cat "$E2E_TMP/second.log")"

# A second start with a file says on the terminal that the file was not opened.
"$E2E_ORVANE" "$E2E_TMP/other.ovd" >"$E2E_TMP/third.out" 2>"$E2E_TMP/third.err"
rc=$?
[[ $rc == 0 ]] || e2e_fail "the start with a file ended with $rc"
[[ "$(cat "$E2E_TMP/third.err")" == "orvane: Orvane is already running; $E2E_TMP/other.ovd was not opened." ]] ||
    e2e_fail "standard error said: $(cat "$E2E_TMP/third.err")"
[[ ! -s "$E2E_TMP/third.out" ]] || e2e_fail "standard output said: $(cat "$E2E_TMP/third.out")"
echo PASS
