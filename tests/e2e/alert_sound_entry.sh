# SPDX-License-Identifier: GPL-3.0-or-later
# The first start creates the alarm sound's entry in the settings file,
# seeded from the freedesktop theme's alarm-clock-elapsed sound when the
# system has it, else empty.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --no-sound

expected=""
IFS=: read -ra dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${dirs[@]}"; do
    for ext in oga ogg wav; do
        f="$dir/sounds/freedesktop/stereo/alarm-clock-elapsed.$ext"
        if [[ -z "$expected" && -f "$f" ]]; then expected=$f; fi
    done
done

e2e_run_orvane
e2e_wait 15 e2e_has_tray_icon $E2E_APP_PID || e2e_fail "the program did not start"
kill -TERM "$E2E_APP_PID"
e2e_wait 10 bash -c "! kill -0 $E2E_APP_PID" || e2e_fail "the program did not end on SIGTERM"
grep -q '^\[Sounds\]' "$(e2e_settings_file)" || e2e_fail "no Sounds section in $(cat "$(e2e_settings_file)")"
value=$(e2e_setting Sounds Alarm)
[[ "$value" == "$expected" ]] || e2e_fail "Alarm sound is '$value', expected '$expected'"
echo "sound entry: '${value}'"
echo PASS
