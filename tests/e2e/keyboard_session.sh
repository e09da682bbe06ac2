# SPDX-License-Identifier: GPL-3.0-or-later
# A session driven by the keyboard alone: no mouse, and no window given the
# focus from outside once the main window has it. Each kind of record
# (alarm, recurring alarm, countdown, timer) is created, changed (the timer
# by Enter and by Edit > Modify) and deleted; one setting of each Options
# page (General, Date, Time, Sound) is changed with Ctrl+Tab, Tab, the
# arrows and the mnemonics, and is checked in the settings file and where
# the program shows it. Every dialog must come up with the keyboard and
# hand it back to the list when it closes. With ORVANE_SCREENSHOT_DIR set,
# the screenshots stay there.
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
rm -f "$SHOTS"/keys-*.png
fail() {
    import -silent -window root "$SHOTS/keys-failure.png" 2>/dev/null
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}
command -v xclip >/dev/null || e2e_fail "xclip is not installed"

# --- helpers -------------------------------------------------------------
step() { e2e_log "step $*  (+$(($(date +%s) - START))s)"; }
listing() { "$E2E_ORVANE" --list; }
listed() { listing | grep -q -- "$1"; }
not_listed() { ! listed "$1"; }
# The text of the focused field, read as a user would: select it and copy it.
field_text() {
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
# Waits for a window titled $1 that has the keyboard by itself; prints its id.
keyboard_window() {
    local id
    id=$(e2e_wait_window "$1" 5) || return 1
    e2e_wait 5 active_is "$id" || return 1
    echo "$id"
}
# A dialog of the given title closed and the keyboard back on the main window.
closed() {
    e2e_wait 5 e2e_no_window "$1" || fail "'$1' did not close"
    e2e_wait 5 active_is "$W" || fail "the main window did not get the keyboard back after '$1'"
}
shot() { import -silent -window "$2" "$SHOTS/keys-$1.png" 2>/dev/null; }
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
time_text() { if ((TWELVE_HOUR)); then date -d "@$1" +'%-I:%M %p'; else date -d "@$1" +%H:%M; fi; }
# Replaces the focused field's text.
retype() {
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
}
# Opens a row's editor: Enter, or Edit > Modify from the menu bar.
modify_by() {
    case $1 in
    enter) xdotool key Return ;;
    menu)
        xdotool key alt+e
        sleep 0.4
        xdotool key m
        ;;
    esac
}

# A day that ends during the session would move the dates under the checks.
secs_to_midnight=$(($(date -d 'tomorrow 00:00' +%s) - $(date +%s)))
((secs_to_midnight < 300)) && sleep $((secs_to_midnight + 2))
TOMORROW=$(date -d tomorrow +%Y-%m-%d)

mkdir -p "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nDateFormat=0\nTimeFormat=0\nDefCountdownAmt=5\nStopSoundAfter=5\n' >"$(e2e_settings_file)"

e2e_run_orvane
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not appear"
e2e_focus "$W" # the one window given the focus from outside, as a start from a launcher does
e2e_wait 5 active_is "$W" || fail "the main window has no keyboard"

# --- 1. Create one record of each kind -------------------------------------
step "1: create"
xdotool key ctrl+n
D=$(keyboard_window '^New Alarm$') || fail "Ctrl+N opened no New Alarm dialog with the keyboard"
DATE_FORM=$(date_form_of "$(field_text)") || fail "the date field does not have the keyboard with today's date"
xdotool key Tab
TWELVE_HOUR=0
[[ "$(field_text)" =~ [AaPp][Mm] ]] && TWELVE_HOUR=1
DENTIST_AT=$(date -d "$TOMORROW 10:00" +%s)
xdotool key shift+Tab
retype "$(date -d "$TOMORROW" +"$DATE_FORM")"
xdotool key alt+t
retype "$(time_text "$DENTIST_AT")"
xdotool key alt+s
xdotool type --delay 30 "Dentist"
shot 01-new-alarm "$D"
xdotool key Return
closed '^New Alarm$'
e2e_wait 5 listed "^10:00 .* Dentist\$" || fail "no alarm at 10:00: $(listing)"

xdotool key ctrl+n
D=$(keyboard_window '^New Alarm$') || fail "Ctrl+N opened no New Alarm dialog the second time"
retype "$(date -d "$TOMORROW" +"$DATE_FORM")"
xdotool key Tab
retype "$(time_text "$(date -d "$TOMORROW 07:30" +%s)")"
xdotool key alt+s
xdotool type --delay 30 "Gym"
xdotool key alt+r # "Recurring >>" expands the editor
sleep 0.3
xdotool key alt+w space # the When choice: Daily
shot 02-new-recurring "$D"
xdotool key Return
closed '^New Alarm$'
e2e_wait 5 listed "^07:30 .* Gym\$" || fail "no recurring alarm at 07:30: $(listing)"

xdotool key ctrl+d
D=$(keyboard_window '^New Countdown$') || fail "Ctrl+D opened no New Countdown dialog with the keyboard"
retype 30
xdotool key alt+d
xdotool type --delay 30 "Tea"
xdotool key Return
closed '^New Countdown$'
e2e_wait 5 listed " Tea\$" || fail "no countdown: $(listing)"

xdotool key ctrl+i
D=$(keyboard_window '^New Timer$') || fail "Ctrl+I opened no New Timer dialog with the keyboard"
xdotool type --delay 30 "Boil eggs"
xdotool key Return
closed '^New Timer$'
e2e_wait 5 listed "^0 days, 0 hours, 0 minutes, [0-9]* seconds Boil eggs\$" || fail "no running timer: $(listing)"

# --- 2. Change each -----------------------------------------------------------
# The rows by time: the timer, the countdown, the recurring alarm, the alarm.
step "2: change"
xdotool key End
modify_by enter
D=$(keyboard_window '^Modify$') || fail "Enter on the alarm opened no Modify dialog"
xdotool key alt+t
retype "$(time_text "$(date -d "$TOMORROW 11:00" +%s)")"
xdotool key Return
closed '^Modify$'
e2e_wait 5 listed "^11:00 .* Dentist\$" || fail "the alarm did not move to 11:00: $(listing)"

xdotool key Home Down Down
modify_by menu
D=$(keyboard_window '^Modify$') || fail "Edit > Modify on the recurring alarm opened no Modify dialog"
xdotool key alt+t
retype "$(time_text "$(date -d "$TOMORROW 08:15" +%s)")"
xdotool key Return
closed '^Modify$'
e2e_wait 5 listed "^08:15 .* Gym\$" || fail "the recurring alarm did not move to 08:15: $(listing)"

xdotool key Home Down
modify_by enter
D=$(keyboard_window '^Modify$') || fail "Enter on the countdown opened no Modify dialog"
xdotool key alt+s
retype "Tea is ready"
xdotool key Return
closed '^Modify$'
e2e_wait 5 listed " Tea is ready\$" || fail "the countdown's text did not change: $(listing)"

for way in enter menu; do
    xdotool key Home
    modify_by $way
    D=$(keyboard_window '^Modify Timer$') || fail "$way on the timer opened no Modify Timer dialog"
    shot "03-modify-timer-$way" "$D"
    xdotool key alt+s
    retype "Boil eggs ($way)"
    xdotool key Return
    closed '^Modify Timer$'
    e2e_wait 5 listed "^0 days, .* Boil eggs ($way)\$" || fail "$way did not change the running timer: $(listing)"
done

# --- 3. One setting on each Options page ---------------------------------------
step "3: options"
xdotool key ctrl+o
O=$(keyboard_window '^Options$') || fail "Ctrl+O opened no Options with the keyboard"
xdotool key alt+c # General: "Countdown amount"
retype 7
xdotool key ctrl+Tab Tab # Date: from the page tabs into the page, its choice
sleep 0.2
xdotool key --delay 100 Down Down Down # "Feb. 28, 1971"
shot 04-options-date "$O"
xdotool key ctrl+Tab Tab # Time
sleep 0.2
xdotool key --delay 100 Down Down Down # "1700 (24 Hour)"
shot 05-options-time "$O"
xdotool key ctrl+Tab Tab # Sound
sleep 0.2
xdotool key alt+f # "Stop the sound after"
retype 3
shot 06-options-sound "$O"
xdotool key Return
closed '^Options$'
for entry in DefCountdownAmt=7 DateFormat=3 TimeFormat=3 StopSoundAfter=3; do
    [[ "$(e2e_setting Settings "${entry%=*}")" == "${entry#*=}" ]] ||
        fail "the settings file holds ${entry%=*}=$(e2e_setting Settings "${entry%=*}"), not ${entry#*=}"
done

# Shown: the list in the new forms (its row as Copy gives it), the amount and
# the minutes on their pages, the amount proposed by New Countdown.
xdotool key End ctrl+c
sleep 0.5
expected="$(date -d "$TOMORROW 11:00" +'%H%M %b. %d, %Y')  Dentist"$'\r\n'
[[ "$(xclip -o -selection clipboard | od -An -c)" == "$(printf '%s' "$expected" | od -An -c)" ]] ||
    fail "the list shows '$(xclip -o -selection clipboard)', not '$expected'"
xdotool key ctrl+o
O=$(keyboard_window '^Options$') || fail "Ctrl+O opened no Options the second time"
xdotool key alt+c
[[ "$(field_text)" == 7 ]] || fail "the General page shows the countdown amount '$(field_text)'"
xdotool key --delay 150 ctrl+Tab ctrl+Tab ctrl+Tab
xdotool key alt+f
[[ "$(field_text)" == 3 ]] || fail "the Sound page shows the minutes '$(field_text)'"
xdotool key Escape
closed '^Options$'
xdotool key ctrl+d
D=$(keyboard_window '^New Countdown$') || fail "Ctrl+D opened no New Countdown the second time"
[[ "$(field_text)" == 7 ]] || fail "New Countdown proposes '$(field_text)', not 7"
xdotool key Escape
closed '^New Countdown$'

# --- 4. Delete each -------------------------------------------------------------
step "4: delete"
# Yes to the question of the window titled "Delete Alarm" that has the keyboard.
answer_yes() {
    local q
    q=$(keyboard_window '^Delete Alarm$') || fail "$1: no question with the keyboard"
    xdotool key alt+y
    e2e_wait 5 eval "! active_is $q" || fail "$1: the question stayed"
}
# Home, and Space to select the row the keyboard is on even where Home does
# not move (the first row after a delete).
for what in "Boil eggs (menu)" "Tea is ready" "Gym" "Dentist"; do
    xdotool key Home space Delete
    answer_yes "$what"
    [[ $what == Gym ]] && answer_yes "the recurring alarm's own question"
    e2e_wait 5 e2e_no_window '^Delete Alarm$' || fail "a question about $what stayed open"
    e2e_wait 5 active_is "$W" || fail "the main window did not get the keyboard back after deleting $what"
    e2e_wait 5 not_listed " $what\$" || fail "$what is still there: $(listing)"
done
[[ -z "$(listing)" ]] || fail "records are left: $(listing)"
shot 07-empty "$W"

e2e_exit_and_answer "$W" alt+y
e2e_wait 10 eval '! e2e_alive $E2E_APP_PID' || fail "the program did not end"
echo "session took $(($(date +%s) - START))s"
echo PASS
