# SPDX-License-Identifier: GPL-3.0-or-later
# Orvane in German and in French, at scales 1 and 2: the menus, the New
# Alarm editor with its recurrence area, the Options sheet, an alert and the
# Exit question come up in the user's language, with Qt's own buttons; the
# list and the editor write the same month names. The pictures go to
# ORVANE_SCREENSHOT_DIR when it is set.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm --no-sound --no-tray
command -v xclip >/dev/null || e2e_fail "xclip is not installed"
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"

fail() {
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
focus() { timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.3; }
# A window with its frame, as on the screen.
frame_shot() {
    local id=$1 file=$2 X Y WIDTH HEIGHT extents left=0 right=0 top=0 bottom=0
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$extents" ]] && IFS=, read -r left right top bottom <<<"$extents"
    import -silent -window root -crop $((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top)) \
        +repage "$file"
}
# The program's visible windows other than the main window, newest last.
# (Windows of a few pixels, such as Qt's own helpers, are left out.)
others() {
    local id w h
    for id in $(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '.' 2>/dev/null | grep -vx "$W"); do
        read -r w h < <(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
        ((${w:-0} >= 60 && ${h:-0} >= 40)) && echo "$id"
    done
}
wait_other() {
    local n=50 id
    while ((n-- > 0)); do
        id=$(others | tail -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The alert: the newest window once the moment has come.
wait_alert() {
    local deadline=$(($1 + 20)) id
    while (($(date +%s) < deadline)); do
        id=$( (($(date +%s) >= $1)) && others | tail -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
# The text the focused field or the list's rows hold, copied as a user does.
copied() {
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}

for lang in de_DE fr_FR; do
    locale -a | grep -qix "$lang.utf-\?8" || fail "the $lang.UTF-8 locale is not generated (scripts/install-deps test)"
    for scale in 1 2; do
        step="$lang at scale $scale"
        rm -rf "$XDG_CONFIG_HOME"/* "$XDG_DATA_HOME"/*
        mkdir -p "$XDG_CONFIG_HOME/Quillmar"
        printf '[Settings]\nStartMinimized=0\nAutoMinimize=0\n\n[Sounds]\nAlarm=\n' >"$(e2e_settings_file)"
        now=$(date +%s)
        due=$((now + 25))
        data="$E2E_TMP/alarms.ovd"
        alert_write_data "$data" "alarm@$((now + 7200)):Zahnarzt" "$due:Tee"
        LANG=$lang.UTF-8 LC_ALL=$lang.UTF-8 QT_SCALE_FACTOR=$scale e2e_run_orvane "$data"
        W=$(e2e_wait_window " - Orvane$" 15) || fail "$step: no main window"
        xdotool windowmove --sync "$W" 30 40
        sleep 1
        frame_shot "$W" "$SHOTS/$lang-main-scale$scale.png"
        month=$(LC_ALL=$lang.UTF-8 date -d "@$((now + 7200))" +%B)

        # The list's date: the month in the user's language.
        focus "$W"
        xdotool key Home shift+End ctrl+c
        rows=$(copied)
        grep -qiw -- "$month" <<<"$rows" || fail "$step: the list does not write '$month': $rows"

        # The first menu, opened with the mouse as its letter differs by language.
        xdotool mousemove --window "$W" $((20 * scale)) $((10 * scale)) click 1
        sleep 0.6
        import -silent -window root -crop $((420 * scale))x$((300 * scale))+30+40 +repage "$SHOTS/$lang-menu-scale$scale.png"
        xdotool key Escape Escape
        sleep 0.3

        # New Alarm with its recurrence area: the date field writes the list's month.
        focus "$W"
        xdotool key ctrl+n
        E=$(wait_other) || fail "$step: no New Alarm editor"
        [[ "$(title_of "$E")" != "New Alarm" ]] || fail "$step: the editor's title is English"
        focus "$E"
        xdotool key ctrl+a ctrl+c
        field=$(copied)
        today=$(LC_ALL=$lang.UTF-8 date +%B)
        grep -qiw -- "$today" <<<"$field" || fail "$step: the date field does not write '$today': $field"
        # The recurrence area opens with its button, by its letter in the language.
        case $lang in de_DE) recurring=alt+s ;; fr_FR) recurring=alt+p ;; esac
        xdotool key "$recurring"
        sleep 0.8
        frame_shot "$E" "$SHOTS/$lang-new-alarm-scale$scale.png"
        xdotool key Escape
        e2e_wait 5 eval '[[ -z "$(others)" ]]' || fail "$step: Esc did not close the editor"

        # Options, with its first page.
        focus "$W"
        xdotool key ctrl+o
        O=$(wait_other) || fail "$step: no Options sheet"
        sleep 0.6
        frame_shot "$O" "$SHOTS/$lang-options-scale$scale.png"
        xdotool key Escape
        e2e_wait 5 eval '[[ -z "$(others)" ]]' || fail "$step: Esc did not close Options"

        # The alert.
        A=$(wait_alert "$due") || true
        [[ -n "${A:-}" ]] || fail "$step: the countdown did not go off"
        sleep 0.8
        frame_shot "$A" "$SHOTS/$lang-alert-scale$scale.png"
        alert_press_return "$A"
        e2e_wait 5 eval '[[ -z "$(others)" ]]' || fail "$step: OK did not close the alert"

        # Exit, the last item of the first menu; Qt's own Yes and No in the language.
        focus "$W"
        xdotool mousemove --window "$W" $((20 * scale)) $((10 * scale)) click 1
        sleep 0.5
        xdotool key Up Return # from no item, Up is the last one
        Q=$(wait_other) || fail "$step: no Exit question"
        sleep 0.5
        frame_shot "$Q" "$SHOTS/$lang-exit-scale$scale.png"
        [[ "$(title_of "$Q")" != "Exit" ]] || fail "$step: the Exit question's title is English"
        case $lang in de_DE) yes=alt+j ;; fr_FR) yes=alt+o ;; esac
        focus "$Q"
        xdotool key "$yes"
        e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || fail "$step: the program did not end with the language's Yes"
        e2e_log "$step: in its language"
    done
done
# The English program is as it was: --list under C.UTF-8 writes the designed
# English texts, and German ones under German.
data="$E2E_TMP/alarms.ovd"
when=$(($(date +%s) + 7200))
alert_write_data "$data" "alarm@$when:Zahnarzt"
english=$(LANG=C.UTF-8 LC_ALL=C.UTF-8 "$E2E_ORVANE" --list "$data") || fail "--list failed: $english"
grep -qw -- "$(LC_ALL=C date -d "@$when" +%B)" <<<"$english" || fail "--list under C.UTF-8 is not English: $english"
german=$(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$E2E_ORVANE" --list "$data") || fail "--list failed: $german"
grep -qw -- "$(LC_ALL=de_DE.UTF-8 date -d "@$when" +%B)" <<<"$german" || fail "--list under de_DE.UTF-8 is not German: $german"
echo PASS
