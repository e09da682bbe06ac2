#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calendar's server stops while alarms are made and changed in Orvane
# and starts again: once it is back, the calendar holds each record once,
# the change and not the old text, and a later sync doubles nothing.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
source "$(dirname "$0")/caldav_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

caldav_server Pw-41d0
summaries() { caldav_summaries "$calendar"; }
rows() { caldav_listing a "$data" | sed 's/^.* [0-9]\{4\} //' | sort; }

data="$E2E_TMP/a.ovd"
alert_write_data "$data" "alarm@$(($(date +%s) + 7200)):Kept" "alarm@$(($(date +%s) + 10800)):Old text"
caldav_orvane a "$data" 0
e2e_wait 30 eval '[[ "$(summaries)" == $'"'"'Kept\nOld text'"'"' ]]' ||
    e2e_fail "the alarms did not reach the calendar: $(summaries) $(cat "$E2E_TMP/orvane-a.log")"

caldav_stop
E2E_APP_PID=$pid_a
W=$(e2e_wait_window ' - Orvane$' 10) || e2e_fail "Orvane's window is not up"
e2e_focus "$W"
caldav_retext_last "Changed while down"
caldav_as a --add --in 90 "Made while down 1" >/dev/null || e2e_fail "--add did not reach the running Orvane"
caldav_as a --add --in 100 "Made while down 2" >/dev/null || e2e_fail "--add did not reach the running Orvane"
e2e_wait 5 eval '[[ "$(rows | grep -c .)" == 4 ]]' || e2e_fail "Orvane lists: $(rows)"
sleep 2

caldav_restart || e2e_fail "Radicale did not start again"
e2e_track "$CALDAV_PID"
# Another change here has the sync try again at once.
caldav_as a --add --in 110 "Made when back" >/dev/null || e2e_fail "--add did not reach the running Orvane"
want=$'Changed while down\nKept\nMade when back\nMade while down 1\nMade while down 2'
e2e_wait 30 eval '[[ "$(summaries)" == "$want" ]]' ||
    e2e_fail "the calendar holds: $(summaries) $(cat "$E2E_TMP/orvane-a.log")"
[[ "$(rows)" == "$want" ]] || e2e_fail "Orvane lists: $(rows)"
# The next timed sync sends nothing again.
sleep 65
[[ "$(summaries)" == "$want" ]] || e2e_fail "a later sync changed the calendar: $(summaries)"
[[ "$(rows)" == "$want" ]] || e2e_fail "a later sync changed the list: $(rows)"
e2e_alive "$pid_a" || e2e_fail "Orvane ended"
echo PASS
