# SPDX-License-Identifier: GPL-3.0-or-later
# The delay from the due moment of a countdown to its alert dialog being on
# the screen, over 20 countdowns three seconds apart: every one within 1.0 s.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

alert_write_settings "" 0
first=$(($(date +%s) + 8))
records=()
for ((i = 0; i < 20; i++)); do
    records+=("$((first + 3 * i)):Countdown $((i + 1))")
done
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "${records[@]}"

e2e_run_orvane "$data"
delays=()
for ((i = 0; i < 20; i++)); do
    due=$((first + 3 * i))
    dialog="" ALERT_DELAY=""
    read -r dialog ALERT_DELAY < <(alert_wait_dialog "$due")
    [[ -n "${dialog:-}" ]] || e2e_fail "no alert dialog for countdown $((i + 1))"
    delays+=("$ALERT_DELAY")
    alert_press_return "$dialog"
    e2e_wait 3 alert_no_dialog || e2e_fail "OK did not close the dialog of countdown $((i + 1))"
done
python3 - "${delays[@]}" <<'PY'
import statistics, sys
d = [float(x) for x in sys.argv[1:]]
print("delays (s):", " ".join("%.3f" % x for x in d))
print("median %.3f s, maximum %.3f s, minimum %.3f s over %d alarms" % (statistics.median(d), max(d), min(d), len(d)))
sys.exit(0 if max(d) <= 1.0 and min(d) >= -0.05 else 1)
PY
(($? == 0)) || e2e_fail "an alert came more than 1.0 s after its moment (or before it)"
echo PASS
