# SPDX-License-Identifier: GPL-3.0-or-later
# What a start with the window shown loads, among what it has no use for
# until later: no network library, no sound library before the first sound,
# no image-format plugin (every picture of the program is an SVG drawing)
# and no bold font file.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start

e2e_run_orvane
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "no tray icon"
e2e_wait 10 e2e_orvane_window_count_is $E2E_APP_PID 1 || e2e_fail "no main window"
sleep 1
maps=$(awk '{print $6}' "/proc/$E2E_APP_PID/maps" | sort -u)
for unwanted in libQt6Network libcanberra /imageformats/ -Bold; do
    found=$(grep -F -- "$unwanted" <<<"$maps")
    [[ -z "$found" ]] || e2e_fail "a start with nothing due maps $found"
done
echo PASS
