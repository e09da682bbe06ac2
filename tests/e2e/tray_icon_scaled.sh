# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon is drawn whole at scales 1 and 2: its window takes the size
# the notification area gives, and the picture seen there is as tall as it
# is wide and lies inside that window.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

SHOTS=${ORVANE_SHOTS_DIR:-$E2E_TMP}
panel=$(e2e_tray_window) || e2e_fail "no tray panel"
read -r panelW panelH < <(xwininfo -id "$panel" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale e2e_run_orvane
    e2e_wait 15 e2e_has_tray_icon "$E2E_APP_PID" || e2e_fail "no tray icon at scale $scale"
    sleep 1.5 # the tray's sizing and the first paint
    icon=""
    for id in $(xdotool search --all --pid "$E2E_APP_PID" 2>/dev/null); do
        xwininfo -tree -id "$panel" | grep -qi "$(printf '0x%x ' "$id")" && icon=$id
    done
    [[ -n "$icon" ]] || e2e_fail "no icon window in the panel at scale $scale"
    read -r iconX iconY iconW iconH < <(xwininfo -id "$icon" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    ((iconH <= panelH && iconW <= iconH)) || e2e_fail "the icon's window is ${iconW}x$iconH in a panel $panelH high at scale $scale"

    # The panel as seen on the screen, and the box of what differs from its
    # background there.
    read -r panelX panelY < <(xwininfo -id "$panel" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    shot="$SHOTS/tray-icon-scale$scale.png"
    import -silent -window root -crop "${panelW}x$panelH+$panelX+$panelY" +repage "$shot"
    read -r inkW inkH inkX inkY < <(convert "$shot" -fuzz 12% -trim -format '%w %h %X %Y' info: | tr -d '+')
    inkX=$((panelX + inkX))
    inkY=$((panelY + inkY))
    e2e_log "scale $scale: window ${iconW}x$iconH+$iconX+$iconY, picture ${inkW}x$inkH+$inkX+$inkY"
    ((inkH >= iconH * 3 / 4)) || e2e_fail "the picture is $inkH pixels high in a window $iconH high at scale $scale"
    ((inkW * 4 >= inkH * 3 && inkW * 3 <= inkH * 4)) || e2e_fail "the picture is ${inkW}x$inkH, cut, at scale $scale"
    ((inkX >= iconX && inkY >= iconY && inkX + inkW <= iconX + iconW && inkY + inkH <= iconY + iconH)) ||
        e2e_fail "the picture ${inkW}x$inkH+$inkX+$inkY leaves the window ${iconW}x$iconH+$iconX+$iconY at scale $scale"

    kill "$E2E_APP_PID"
    e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || e2e_fail "the program did not end at scale $scale"
done
echo PASS
