# SPDX-License-Identifier: GPL-3.0-or-later
# A new user's first session, driven only by keys and mouse on the real
# program with a fresh home folder: an alarm, a countdown, a timer stopped
# and started again, a weekly alarm on two weekdays; the alarm and the
# countdown go off, the countdown is snoozed for a minute and goes off
# again; two rows are copied, the weekly alarm deleted, the date form
# changed; the program quits from the tray menu and starts again as it was
# left. Each step is checked as a user sees it (window titles, the list
# written by --list, the clipboard, the sound stream, the tray icon) and
# leaves a screenshot; they end up on one contact sheet. With
# ORVANE_SCREENSHOT_DIR set, the screenshots and the sheet go there.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
source "$(dirname "$0")/alert_support.bash"
e2e_program "${1:-}"
e2e_start --wm
START=$(date +%s)
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
SHOTS=${ORVANE_SCREENSHOT_DIR:-$E2E_TMP/shots}
mkdir -p "$SHOTS"
rm -f "$SHOTS"/session-*.png "$SHOTS/session-failure.png"
# A failure leaves a picture of the whole screen beside the others.
fail() {
    import -silent -window root "$SHOTS/session-failure.png" 2>/dev/null
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
command -v xclip >/dev/null || e2e_fail "xclip is not installed"
command -v montage >/dev/null || e2e_fail "montage (imagemagick) is not installed"
e2e_wait 15 pactl info || e2e_fail "the sound server did not start"

# --- helpers -------------------------------------------------------------
step() { e2e_log "step $*  (+$(($(date +%s) - START))s)"; }
# The list as the data file holds it, one record a line.
listing() { "$E2E_ORVANE" --list; }
listed() { listing | grep -q -- "$1"; }
not_listed() { ! listed "$1"; }
# The text the focused field shows, read as a user would: select it and copy it.
field_text() {
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}
# Screenshot of the program's windows on the screen, with their frames.
shot() {
    local x0=100000 y0=100000 x1=0 y1=0 id x y w h
    for id in $(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '.' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/G\1=/p')"
        x=$GX y=$GY w=$GWIDTH h=$GHEIGHT
        ((w < 40 || h < 40)) && continue # the tray icon and the like
        ((x < x0)) && x0=$x
        ((y < y0)) && y0=$y
        ((x + w > x1)) && x1=$((x + w))
        ((y + h > y1)) && y1=$((y + h))
    done
    ((x1 > x0)) || return 0
    x0=$((x0 > 8 ? x0 - 8 : 0)) y0=$((y0 > 40 ? y0 - 40 : 0))
    import -silent -window root -crop $((x1 - x0 + 8))x$((y1 - y0 + 8))+$x0+$y0 +repage "$SHOTS/session-$1.png"
}
# The date a field shows today is written in one of these forms; the form
# that matches gives the way to type another date.
date_form_of() {
    local text=$1 form
    for form in '%-d %B %Y' '%A, %-d %B %Y' '%B %-d, %Y' '%A, %B %-d, %Y' '%-m/%-d/%y' '%-m/%-d/%Y' \
        '%m/%d/%Y' '%m/%d/%y' '%d/%m/%Y' '%d/%m/%y' '%-d/%-m/%y' '%-d/%-m/%Y' '%Y-%m-%d' '%d.%m.%Y' '%-d.%-m.%Y'; do
        [[ "$(date +"$form")" == "$text" ]] && { echo "$form"; return 0; }
    done
    return 1
}
# A time of day typed in the form the time field shows.
time_text() { if ((TWELVE_HOUR)); then date -d "@$1" +'%-I:%M %p'; else date -d "@$1" +%H:%M; fi; }

# A day that ends during the session would move the dates under the checks.
secs_to_midnight=$(($(date -d 'tomorrow 00:00' +%s) - $(date +%s)))
((secs_to_midnight < 330)) && sleep $((secs_to_midnight + 2))

e2e_run_orvane
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not appear"
e2e_wait 15 e2e_has_tray_icon "$E2E_APP_PID" || fail "no tray icon"
e2e_wait 5 alert_take_normal_picture || fail "cannot take a picture of the tray icon"
TITLE=$(xdotool getwindowname "$W")
# A roomier window, as a user makes it on the first day. The columns were
# fitted to what they show at this first start: no date is cut.
xdotool windowsize --sync "$W" 760 420
xdotool windowmove --sync "$W" 40 60
sleep 0.5
e2e_focus "$W"

# The one-time alarm is due at the start of the next minute; the steps up
# to the weekly alarm fit before it when they start in its first half.
s=$(date +%-S)
((s > 25)) && sleep $((61 - s))

# --- 1. New Alarm ----------------------------------------------------------
step "1: New Alarm"
e2e_focus "$W"
now=$(date +%s)
xdotool key ctrl+n
D=$(e2e_wait_window '^New Alarm$' 5) || fail "Ctrl+N opened no New Alarm dialog"
e2e_focus "$D"
proposed_date=$(field_text)
DATE_FORM=$(date_form_of "$proposed_date") || fail "the proposed date '$proposed_date' is not today"
xdotool key Tab
proposed_time=$(field_text)
TWELVE_HOUR=0
[[ "$proposed_time" =~ [AaPp][Mm] ]] && TWELVE_HOUR=1
ok=0
for t in $(((now / 60 + 5) * 60)) $(((now / 60 + 6) * 60)); do # now plus the default 5 minutes
    [[ "$proposed_time" == "$(time_text $t)" ]] && ok=1
done
((ok)) || fail "the proposed time '$proposed_time' is not now plus 5 minutes"
ALARM_DUE=$(((now / 60 + 1) * 60))
xdotool type --delay 30 "$(time_text $ALARM_DUE)"
xdotool key Tab
xdotool type --delay 30 "Stretch"
shot 01-new-alarm
xdotool key Return
e2e_wait 5 e2e_no_window '^New Alarm$' || fail "OK did not close New Alarm"
ALARM_HM=$(date -d "@$ALARM_DUE" +%H:%M)
e2e_wait 5 listed "^$ALARM_HM .* Stretch\$" || fail "the data file does not hold the alarm: $(listing)"

# --- 2. New Countdown, New Timer, Stop and Start ---------------------------
step "2: New Countdown and New Timer"
e2e_focus "$W"
xdotool key ctrl+d
D=$(e2e_wait_window '^New Countdown$' 5) || fail "Ctrl+D opened no New Countdown dialog"
e2e_focus "$D"
xdotool type 1
xdotool key alt+d
xdotool type --delay 30 "Tea is ready"
shot 02-new-countdown
COUNTDOWN_DUE=$(($(date +%s) + 60)) # at the earliest
xdotool key Return
COUNTDOWN_LATEST=$(($(date +%s) + 60))
e2e_wait 5 e2e_no_window '^New Countdown$' || fail "OK did not close New Countdown"
e2e_wait 5 listed " Tea is ready\$" || fail "the data file does not hold the countdown: $(listing)"
# The Time column counts down: two pictures of the list a second apart differ.
e2e_focus "$W"
import -silent -window "$W" "$E2E_TMP/tick1.png"
sleep 1.2
import -silent -window "$W" "$E2E_TMP/tick2.png"
(($(alert_pixels_differ "$E2E_TMP/tick1.png" "$E2E_TMP/tick2.png") > 0)) || fail "the countdown's row does not tick"

xdotool key ctrl+i
D=$(e2e_wait_window '^New Timer$' 5) || fail "Ctrl+I opened no New Timer dialog"
e2e_focus "$D"
xdotool type --delay 30 "Boil eggs"
shot 03-new-timer
xdotool key Return # "Start"
e2e_wait 5 e2e_no_window '^New Timer$' || fail "Start did not close New Timer"
e2e_wait 5 listed "^0 days, 0 hours, 0 minutes, [0-9]* seconds Boil eggs\$" || fail "no running timer: $(listing)"
e2e_focus "$W"
xdotool key ctrl+r
e2e_wait 5 listed "^\*Occurred\* .* Boil eggs\$" || fail "Ctrl+R did not stop the timer: $(listing)"
stopped=$(listing | grep 'Boil eggs$')
shot 04-timer-stopped
sleep 1.5
[[ "$(listing | grep 'Boil eggs$')" == "$stopped" ]] || fail "the stopped timer goes on"
xdotool key ctrl+e
e2e_wait 5 listed "^0 days, .* Boil eggs\$" || fail "Ctrl+E did not start the timer again: $(listing)"

# --- 3. A weekly alarm on Mondays and Thursdays ----------------------------
step "3: weekly alarm"
# Its first date: the next Monday or Thursday after today.
for k in 1 2 3 4 5 6 7; do
    wd=$(date -d "+$k day" +%u)
    [[ $wd == 1 || $wd == 4 ]] && break
done
WEEKLY_DAY=$(date -d "+$k day" +%Y-%m-%d)
WEEKLY_AT=$(date -d "$WEEKLY_DAY 07:30" +%s)
xdotool key ctrl+n
D=$(e2e_wait_window '^New Alarm$' 5) || fail "Ctrl+N opened no New Alarm dialog"
e2e_focus "$D"
xdotool key ctrl+a
xdotool type --delay 30 "$(date -d "$WEEKLY_DAY" +"$DATE_FORM")"
xdotool key Tab ctrl+a
xdotool type --delay 30 "$(time_text "$WEEKLY_AT")"
xdotool key Tab
xdotool type --delay 30 "Gym"
xdotool key alt+r # "Recurring >>" expands the editor
sleep 0.3
xdotool key alt+w # to the When choice, then Weekly
sleep 0.2
xdotool key --delay 150 Down
xdotool key Tab Tab # past "Every", to Mon.
# The weekday boxes, Mon. to Sun.: the typed date's is proposed; Mon. and Thu. wanted.
proposed=$(date -d "$WEEKLY_DAY" +%u)
for d in 1 2 3 4 5 6 7; do
    now_on=$((d == proposed)) want=$((d == 1 || d == 4))
    ((now_on != want)) && xdotool key space
    ((d < 7)) && xdotool key Tab
done
shot 05-weekly-alarm
xdotool key Return
e2e_wait 5 e2e_no_window '^New Alarm$' || fail "OK did not close the weekly alarm's editor"
WEEKLY_HM=$(date -d "@$WEEKLY_AT" +%H:%M)
e2e_wait 5 listed "^$WEEKLY_HM .* Gym\$" || fail "the weekly alarm is not listed at $WEEKLY_DAY: $(listing)"
# Its rule in the data file: weekly, every week, Mondays and Thursdays.
rule=$(python3 - "$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd" <<'PY'
import struct, sys
b = open(sys.argv[1], "rb").read()
i = b.find(b"\x03Gym") + 4          # after the description
i += 4                              # the base moment
i += 1 + b[i]                       # the base description
kind_at = b.find(b"\x03Gym") - 12
kind = struct.unpack_from("<i", b, kind_at)[0]
rtype, interval = struct.unpack_from("<ii", b, i)
print(kind, rtype, interval, hex(b[i + 8]))
PY
)
[[ "$rule" == "3 1 1 0x12" ]] || fail "the weekly rule is stored as '$rule' (kind, type, interval, weekdays)"
(($(date +%s) < ALARM_DUE)) || fail "steps 1 to 3 took until after the alarm's moment"
step "1-3 done"

# --- 4. The alarm and the countdown go off ---------------------------------
step "4: alerts"
read -r A delay < <(alert_wait_dialog "$ALARM_DUE") || true
[[ -n "${A:-}" ]] || fail "the alarm did not go off"
e2e_focus "$A"
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key Return # "Don't remind me again."
e2e_wait 5 e2e_no_window '^Alarm$' || fail "OK did not close the alarm"
e2e_wait 5 listed "^\*Occurred\* $ALARM_HM .* Stretch\$" || fail "the alarm is not marked gone off: $(listing)"

# The countdown goes off on its second, even right after another alert.
read -r A delay < <(alert_wait_dialog "$COUNTDOWN_DUE") || true
[[ -n "${A:-}" ]] || fail "the countdown did not go off"
python3 -c "import sys; sys.exit(0 if -0.05 <= float(sys.argv[1]) <= $((COUNTDOWN_LATEST - COUNTDOWN_DUE)) + 1.0 else 1)" \
    "$delay" || fail "the countdown went off ${delay} s after $COUNTDOWN_DUE (OK pressed by $COUNTDOWN_LATEST)"
e2e_wait 3 alert_has_stream || fail "no sound stream while the alert is open: $(pactl list sink-inputs)"
e2e_orvane_window_count_is "$E2E_APP_PID" 1 || fail "the main window is not up"
e2e_wait 3 alert_tray_shows_alarm || fail "the tray icon does not flash"
shot 06-alert
e2e_focus "$A"
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key alt+r # "Remind me again in:", which enables the amount
sleep 0.3
xdotool key Tab
sleep 0.2
xdotool type 1 # minute(s)
snoozed_at=$(date +%s)
xdotool key Return
e2e_wait 5 e2e_no_window '^Alarm$' || fail "OK did not close the countdown's alert"
e2e_wait 3 alert_no_stream || fail "the sound goes on after OK"
e2e_wait 3 alert_tray_normal || fail "the tray icon did not return to normal"
SNOOZE_DUE=$(((snoozed_at / 60 + 1) * 60))
SNOOZE_HM=$(date -d "@$SNOOZE_DUE" +%H:%M)
e2e_wait 5 listed "^$SNOOZE_HM .* Tea is ready\$" || fail "the snooze is not at $SNOOZE_HM: $(listing)"
shot 07-snoozed
read -r A delay < <(alert_wait_dialog "$SNOOZE_DUE") || true
[[ -n "${A:-}" ]] || fail "the snoozed countdown did not go off again"
e2e_focus "$A"
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key Return
e2e_wait 5 e2e_no_window '^Alarm$' || fail "OK did not close the snoozed countdown"
e2e_wait 5 listed "^\*Occurred\* $SNOOZE_HM .* Tea is ready\$" || fail "the countdown is not gone off: $(listing)"

# --- 5. Copy two rows ------------------------------------------------------
step "5: copy"
# The rows by time: the timer, the alarm, the countdown, the weekly alarm.
e2e_focus "$W"
xdotool key Home Down shift+Down
sleep 0.3
xdotool key ctrl+c
sleep 0.5
shot 08-two-rows-copied
expected=""
for what in Stretch "Tea is ready"; do
    line=$(listing | grep " $what\$" | sed 's/^\*Occurred\* //')
    expected+="${line% $what}  $what"$'\r\n'
done
copied=$(xclip -o -selection clipboard | od -An -c)
[[ "$copied" == "$(printf '%s' "$expected" | od -An -c)" ]] ||
    fail "the clipboard holds '$(xclip -o -selection clipboard)' instead of '$expected'"

# Test shows the alarm as it goes off and changes nothing.
stretch=$(listing | grep ' Stretch$')
xdotool key Home Down # the alarm alone
sleep 0.2
xdotool key ctrl+s
T=$(e2e_wait_window '^TEST - Changes have no effect$' 5) || fail "Ctrl+S showed no test alert"
e2e_wait 3 alert_has_stream || fail "no sound while the test alert is open"
shot 09-test
e2e_focus "$T"
sleep "$alert_key_guard_s" # an alert takes no keys in its first second
xdotool key alt+r # a snooze, which a test ignores
sleep 0.3
xdotool key Tab
sleep 0.2
xdotool type 9
xdotool key Return
e2e_wait 5 e2e_no_window '^TEST' || fail "OK did not close the test alert"
[[ "$(listing | grep ' Stretch$')" == "$stretch" ]] || fail "the test changed the alarm: $(listing)"

# --- 6. Modify opens the weekly alarm; delete it, change the date form -----
step "6: modify, delete and options"
e2e_focus "$W"
xdotool key End
sleep 0.2
xdotool key Return
M=$(e2e_wait_window '^Modify$' 5) || fail "Enter opened no Modify dialog"
shot 10-modify
e2e_focus "$M"
xdotool key Escape
e2e_wait 5 e2e_no_window '^Modify$' || fail "Esc did not close Modify"
e2e_focus "$W"
xdotool key Delete
Q=$(e2e_wait_window '^Delete Alarm$' 5) || fail "Delete asked nothing"
shot 11-delete-question
e2e_focus "$Q"
xdotool key alt+y
# The second question comes in a window of its own.
other_question() { e2e_windows_titled '^Delete Alarm$' | grep -vx "$Q" | grep .; }
e2e_wait 5 other_question || fail "no question about the recurring alarm"
Q=$(other_question | head -n1)
# It stands centred over the main window, as the first did, not in the middle of the screen.
centred_over() {
    local dx dy
    eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/Q\1=/p')"
    eval "$(xdotool getwindowgeometry --shell "$2" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/M\1=/p')"
    dx=$((QX + QWIDTH / 2 - MX - MWIDTH / 2)) dy=$((QY + QHEIGHT / 2 - MY - MHEIGHT / 2))
    e2e_log "question centre $((QX + QWIDTH / 2)),$((QY + QHEIGHT / 2)); window centre $((MX + MWIDTH / 2)),$((MY + MHEIGHT / 2))"
    ((dx * dx + dy * dy <= 60 * 60))
}
sleep 0.3
centred_over "$Q" "$W" || fail "the recurring-delete question is not over the main window"
shot 12-delete-recurring
e2e_focus "$Q"
xdotool key alt+y
e2e_wait 5 e2e_no_window '^Delete Alarm$' || fail "the question stayed open"
e2e_wait 5 not_listed ' Gym$' || fail "the weekly alarm is still there: $(listing)"

e2e_focus "$W"
shot 13-before-options
xdotool key ctrl+o
O=$(e2e_wait_window '^Options$' 5) || fail "Ctrl+O opened no Options"
e2e_focus "$O"
xdotool key ctrl+Tab # the Date page
sleep 0.5
# A click on "Feb. 28, 1971", the fourth form of the page.
eval "$(xdotool getwindowgeometry --shell "$O")"
xdotool mousemove $((X + 175)) $((Y + 149)) click 1
sleep 0.3
shot 14-options-date
xdotool key Return
e2e_wait 5 e2e_no_window '^Options$' || fail "OK did not close Options"
[[ "$(e2e_setting Settings DateFormat)" == 3 ]] || fail "DateFormat is '$(e2e_setting Settings DateFormat)', not 3"
short_date=$(date +'%b. %d, %Y')
for what in Stretch "Tea is ready"; do
    listed " $short_date $what\$" || fail "$what is not listed with the date $short_date: $(listing)"
done
shot 15-new-date-form

# --- 7. Quit from the tray menu, start again -------------------------------
step "7: quit and start again"
before=$(listing | grep -v 'Boil eggs$')
e2e_click_tray_icon "$E2E_APP_PID" 3 || fail "cannot click the tray icon"
sleep 0.8
xdotool key x # "E&xit"
X_BOX=$(e2e_wait_window '^Exit$' 5) || fail "Exit asked nothing"
shot 16-exit-question
e2e_focus "$X_BOX"
xdotool key alt+y
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || fail "the program did not end"
wait $E2E_APP_PID || fail "the program ended with status $?"
e2e_log "column widths $(e2e_setting WindowPos Col1Width) $(e2e_setting WindowPos Col2Width) $(e2e_setting WindowPos Col3Width)"

e2e_run_orvane
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not come back"
[[ "$(xdotool getwindowname "$W")" == "$TITLE" ]] || fail "the title is '$(xdotool getwindowname "$W")'"
[[ "$(listing | grep -v 'Boil eggs$')" == "$before" ]] || fail "the records changed: $(listing)"
listed "^0 days, .* Boil eggs\$" || fail "the timer does not run on: $(listing)"
sleep 0.5
shot 17-started-again
e2e_click_tray_icon "$E2E_APP_PID" 3
sleep 0.8
xdotool key x
X_BOX=$(e2e_wait_window '^Exit$' 5) || fail "Exit asked nothing the second time"
e2e_focus "$X_BOX"
xdotool key alt+y
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || fail "the program did not end the second time"

# --- The contact sheet -------------------------------------------------------
montage -label '%t' -pointsize 13 "$SHOTS"/session-[0-9]*.png -tile 5x -geometry '300x225>+6+6' -background '#dddddd' \
    "$E2E_TMP/sheet.png" || fail "montage failed"
convert "$E2E_TMP/sheet.png" +dither -colors 256 "PNG8:$SHOTS/first-session.png" || fail "the sheet was not written"
echo "session took $(($(date +%s) - START))s"
echo PASS
