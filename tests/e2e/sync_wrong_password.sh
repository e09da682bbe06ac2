#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A password the server refuses: the Sync page says so, and the program asks
# no more (Radicale's log counts its requests over more than a minute of a
# one-minute interval).
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
source "$(dirname "$0")/caldav_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

CALDAV_LOG_LEVEL=info caldav_server Pw-9e2a "not-the-password"
caldav_atspi
requests() { grep -c ' request for ' "$E2E_TMP/dav/radicale.log"; }
before=$(requests)

data="$E2E_TMP/a.ovd"
alert_write_data "$data" "alarm@$(($(date +%s) + 7200)):Kept here"
caldav_orvane a "$data" 0 1
E2E_APP_PID=$pid_a
W=$(e2e_wait_window ' - Orvane$' 15) || e2e_fail "Orvane's window is not up"
e2e_wait 20 eval '(($(requests) > before))' || e2e_fail "Orvane did not ask the server"
sleep 75
asked=$(($(requests) - before))
e2e_log "$asked requests in 75 s"
((asked <= 2)) || e2e_fail "Orvane asked $asked times with a refused password: $(tail -n 20 "$E2E_TMP/dav/radicale.log")"
[[ -z "$(caldav_summaries "$calendar")" ]] || e2e_fail "something reached the calendar"

e2e_focus "$W"
caldav_sync_page_says "refused the user name or the password" ||
    e2e_fail "the Sync page does not say the password was refused"
e2e_alive "$pid_a" || e2e_fail "Orvane ended"
echo PASS
