# SPDX-License-Identifier: GPL-3.0-or-later
# A weekly alarm missed ten times while the program did not run gives one
# alert at the start, and answering it leaves its next occurrence after now
# in the file, not the next missed one.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm
export TZ=UTC # weeks of whole days: no daylight-saving change in between

alert_write_settings "" 0
week=$((7 * 86400))
now=$(date +%s)
first=$((now - 10 * week - 300)) # ten weeks and five minutes ago: 11 occurrences missed
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "weekly@$first:Team meeting"
e2e_run_orvane "$data"
read -r A _ < <(alert_wait_dialog "$(date +%s)") || true
[[ -n "${A:-}" ]] || e2e_fail "the missed weekly alarm did not go off"
alert_press_return "$A"
e2e_wait 5 alert_no_dialog || e2e_fail "OK did not close the alert"
sleep 2
alert_no_dialog || e2e_fail "a second alert came for the same series"
next=$((first + 11 * week))
want=$(date -d "@$next" +%H:%M)
listing=$(QT_QPA_PLATFORM=offscreen "$E2E_ORVANE" --list "$data" 2>&1)
echo "$listing"
grep -q "^$want .* Team meeting\$" <<<"$listing" || e2e_fail "the series is not at its next occurrence after now ($want): $listing"
grep -q "$(date -d "@$next" +%Y)" <<<"$listing" || e2e_fail "the next occurrence is not in $(date -d "@$next" +%Y)"
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null
# The moment stored is the first occurrence after now, a week from the missed ones.
python3 - "$data" "$next" <<'PY' || e2e_fail "the stored moment is not the next occurrence after now"
import struct, sys
b = open(sys.argv[1], "rb").read()
i = b.index(b"CAlarmInfo") + len(b"CAlarmInfo")
kind, occurred, due = struct.unpack_from("<iii", b, i)
sys.exit(0 if (kind, occurred, due) == (3, 0, int(sys.argv[2])) else 1)
PY
echo PASS
