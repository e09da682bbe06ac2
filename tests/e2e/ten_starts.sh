# SPDX-License-Identifier: GPL-3.0-or-later
# Ten simultaneous starts leave exactly one instance running.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

pids=()
for i in $(seq 10); do
    "$E2E_ORVANE" >>"$E2E_TMP/orvane.log" 2>&1 &
    pids+=($!)
    e2e_track $!
done
alive_count() {
    local n=0 pid
    for pid in "${pids[@]}"; do e2e_alive $pid && n=$((n + 1)); done
    echo $n
}
e2e_wait 30 eval '[[ $(alive_count) == 1 ]]' || e2e_fail "$(alive_count) instances still run"
sleep 2
[[ $(alive_count) == 1 ]] || e2e_fail "$(alive_count) instances run"
for pid in "${pids[@]}"; do
    if e2e_alive $pid; then
        e2e_wait 10 e2e_orvane_window_count_is $pid 1 || e2e_fail "the instance left has no window"
        e2e_has_tray_icon $pid || e2e_fail "the instance left has no tray icon"
    fi
done
windows=$(xdotool search --all --onlyvisible --name ' - Orvane$' | grep -c .)
[[ $windows == 1 ]] || e2e_fail "$windows main windows are shown"
echo PASS
