# SPDX-License-Identifier: GPL-3.0-or-later
# The date and time fields on a real X server, driven with the mouse and
# keys as a user would: a day picked in the calendar, Escape, a click
# outside the calendar, a typed time rewritten and stepped by the spin. At
# scale 1 and 2; with ORVANE_SCREENSHOT_DIR set, screenshots go there.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
FIELDS=${ORVANE_FIELDS_WINDOW:-}
[[ -x "$FIELDS" ]] || e2e_fail "ORVANE_FIELDS_WINDOW does not name the fields window program"
e2e_start --no-tray --no-sound --wm

# The last reported rectangle of a kind ("button", "spin", "dialog").
rect_of() { awk -v key="$1" '$1 == key {r = $2 " " $3 " " $4 " " $5} END {print r}' "$log"; }
centre_of() { read -r x y w h <<<"$(rect_of "$1")"; echo $((x + w / 2)) $((y + h / 2)); }
shown_count() { grep -c '^calendar shown' "$log"; }
last_is() { [[ "$(grep "^$1: " "$log" | tail -n1)" == "$1: $2" ]]; }
# Clicks the calendar button and waits for the calendar; sets cx cy cw ch (first cell).
open_calendar() {
    local n
    n=$(shown_count)
    xdotool mousemove $(centre_of button) click 1
    e2e_wait 5 test "$(shown_count)" -gt "$n" || e2e_fail "the calendar did not open ($1)"
    read -r cx cy cw ch <<<"$(grep '^calendar shown' "$log" | tail -n1 | awk '{print $3, $4, $5, $6}')"
}
click_cell() { xdotool mousemove $((cx + $1 * cw + cw / 2)) $((cy + $2 * ch + ch / 2)) click 1; }
# Types text over the whole content of the field left of a rectangle's kind.
type_into() {
    local x y w h
    read -r x y w h <<<"$(rect_of "$1")"
    xdotool mousemove $((x - 10)) $((y + h / 2)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
}
screenshot() {
    [[ -n "${ORVANE_SCREENSHOT_DIR:-}" ]] || return 0
    local dx dy dw dh px py pw ph
    read -r dx dy dw dh <<<"$(rect_of dialog)"
    read -r px py pw ph <<<"$(grep '^calendar shown' "$log" | tail -n1 | awk '{print $8, $9, $10, $11}')"
    local right=$((px + pw > dx + dw ? px + pw : dx + dw)) bottom=$((py + ph > dy + dh ? py + ph : dy + dh))
    local m=$((8 * scale)) t=$((30 * scale)) # the margin, and the title bar above the dialog
    import -window root -crop $((right - dx + 2 * m))x$((bottom - dy + 2 * m + t))+$((dx - m))+$((dy - m - t)) \
        "$ORVANE_SCREENSHOT_DIR/$1"
}

for scale in 1 2; do
    log="$E2E_TMP/fields-$scale.log"
    QT_SCALE_FACTOR=$scale "$FIELDS" >"$log" 2>"$E2E_TMP/fields-$scale.err" &
    pid=$!
    e2e_track $pid
    e2e_wait 15 grep -q '^ready' "$log" || e2e_fail "the fields window did not start: $(cat "$E2E_TMP/fields-$scale.err")"

    # A day picked with the mouse: cell (3, 2) of March 1999 is the 17th.
    open_calendar "scale $scale"
    sleep 0.3
    screenshot "calendar-popup-scale$scale.png"
    grep -q '^calendar shown.* month 3 1999$' "$log" || e2e_fail "the calendar did not open on March 1999"
    click_cell 3 2
    e2e_wait 5 last_is date 3/17/99 || e2e_fail "picking a day did not write 3/17/99 (scale $scale)"

    # Escape writes the date the calendar took from the field, reformatted.
    type_into button 3-15-1999
    e2e_wait 5 last_is date 3-15-1999 || e2e_fail "typing into the date field"
    open_calendar "for Escape"
    xdotool key Escape
    e2e_wait 5 last_is date 3/15/99 || e2e_fail "Escape did not write 3/15/99 (scale $scale)"

    # A click outside the calendar closes it the same way.
    type_into button 20
    open_calendar "for a click outside"
    read -r x y w h <<<"$(rect_of dialog)"
    xdotool mousemove $((x + 4 * scale)) $((y + h - 4 * scale)) click 1
    e2e_wait 5 last_is date 3/20/99 || e2e_fail "a click outside did not write 3/20/99 (scale $scale)"
    e2e_wait 5 test "$(grep -c '^calendar hidden' "$log")" -eq 3 || e2e_fail "the calendar stayed open"

    # A typed time is rewritten on Tab; a spin click then steps its hours.
    type_into spin "5:30 pm"
    xdotool key Tab
    e2e_wait 5 last_is time 17:30 || e2e_fail "5:30 pm was not rewritten as 17:30 (scale $scale)"
    read -r x y w h <<<"$(rect_of spin)"
    xdotool mousemove $((x + w / 2)) $((y + h / 4)) click 1
    e2e_wait 5 last_is time 18:30 || e2e_fail "the spin's up arrow did not step to 18:30 (scale $scale)"
    if [[ -n "${ORVANE_SCREENSHOT_DIR:-}" ]]; then
        read -r x y w h <<<"$(rect_of dialog)"
        m=$((8 * scale))
        import -window root -crop $((w + 2 * m))x$((h + 2 * m + 30 * scale))+$((x - m))+$((y - m - 30 * scale)) \
            "$ORVANE_SCREENSHOT_DIR/time-edit-scale$scale.png"
    fi
    kill $pid
    wait $pid 2>/dev/null
done
echo PASS
