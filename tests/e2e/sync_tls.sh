#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Radicale over HTTPS with a self-signed certificate: the program sends
# nothing and its Sync page shows the certificate's fingerprint; once "Trust
# this certificate" is ticked there and the options taken, the fingerprint is
# in the settings and the alarm reaches the calendar.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
source "$(dirname "$0")/caldav_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

CALDAV_TLS=1 caldav_server Pw-5b77
caldav_atspi
fingerprint=$(openssl x509 -in "$E2E_TMP/dav/cert.pem" -noout -fingerprint -sha256 | sed 's/.*=//')

data="$E2E_TMP/a.ovd"
alert_write_data "$data" "alarm@$(($(date +%s) + 7200)):Over TLS"
caldav_orvane a "$data" 0 1
E2E_APP_PID=$pid_a
W=$(e2e_wait_window ' - Orvane$' 15) || e2e_fail "Orvane's window is not up"
sleep 3
[[ -z "$(caldav_summaries "$calendar")" ]] || e2e_fail "the alarm went to a server of an untrusted certificate"

e2e_focus "$W"
caldav_sync_page_says "not trusted by this system. Trust it only if its fingerprint is $fingerprint" ||
    e2e_fail "the Sync page does not show the certificate's fingerprint $fingerprint"
xdotool key alt+t # "Trust this certificate"
sleep 0.3
xdotool key Return
e2e_wait 5 e2e_no_window '^Options$' || e2e_fail "OK did not close Options"
e2e_wait 30 eval '[[ "$(caldav_summaries "$calendar")" == "Over TLS" ]]' ||
    e2e_fail "the alarm did not reach the calendar once the certificate was trusted: $(cat "$E2E_TMP/orvane-a.log")"
want=$(tr -d : <<<"$fingerprint")
grep -qi "^Certificate=$want\$" "$E2E_TMP/a/config/Quillmar/Orvane.ini" ||
    e2e_fail "the settings do not hold the fingerprint: $(cat "$E2E_TMP/a/config/Quillmar/Orvane.ini")"
e2e_alive "$pid_a" || e2e_fail "Orvane ended"
echo PASS
