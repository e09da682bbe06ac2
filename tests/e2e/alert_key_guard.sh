# SPDX-License-Identifier: GPL-3.0-or-later
# An alert is not answered by a stray key: a Space and a Return typed 0.3 s
# after it comes up leave it open (they were meant for another program);
# Return a while later answers it, and a click on OK answers it at once.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound --wm

alert_write_settings "" 0
start=$(date +%s)
DUE1=$((start + 6)) DUE2=$((start + 14))
data="$E2E_TMP/alarms.ovd"
alert_write_data "$data" "$DUE1:Stray keys" "$DUE2:Clicked"
e2e_run_orvane "$data"

read -r A delay < <(alert_wait_dialog "$DUE1") || true
[[ -n "${A:-}" ]] || e2e_fail "the first countdown did not go off"
sleep 0.3
[[ "$(xdotool getactivewindow)" == "$A" ]] || e2e_fail "the alert is not the active window"
xdotool key space Return
sleep 1.5
alert_dialogs | grep -q . || e2e_fail "a Space and a Return 0.3 s after it appeared answered the alert"
xdotool key Return
e2e_wait 5 alert_no_dialog || e2e_fail "Return after its first second did not answer the alert"

read -r A delay < <(alert_wait_dialog "$DUE2") || true
[[ -n "${A:-}" ]] || e2e_fail "the second countdown did not go off"
sleep 0.3
# Where OK is: 87 x 123 of the 174 x 137 dialog units of the template.
read -r X Y W H < <(xwininfo -id "$A" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
xdotool mousemove $((X + W * 87 / 174)) $((Y + H * 123 / 137)) click 1
e2e_wait 1 alert_no_dialog || e2e_fail "a click on OK 0.3 s after the alert appeared did not answer it"
listing=$(QT_QPA_PLATFORM=offscreen "$E2E_ORVANE" --list "$data" 2>&1)
for d in "Stray keys" "Clicked"; do
    grep -q "^\*Occurred\* .* $d\$" <<<"$listing" || e2e_fail "$d is not answered in the file: $listing"
done
echo PASS
