# SPDX-License-Identifier: GPL-3.0-or-later
# Start at login under Options when the autostart folder cannot take the
# entry: a file in its place, a read-only folder, and links planted where
# the entry's temporary goes. OK with the box as it was touches nothing and
# says nothing; OK after the box changed says "Unable to write ..." or
# "Unable to remove ..." when that fails, and never writes through a link.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --wm --no-sound --no-tray
export HOME="$E2E_TMP/home"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Quillmar"
printf '[Settings]\nStartMinimized=0\n\n[Sounds]\nAlarm=\n' >"$(e2e_settings_file)"
DIR="$XDG_CONFIG_HOME/autostart"
ENTRY="$DIR/com.quillmar.orvane.desktop"
OUTSIDE="$E2E_TMP/outside"
MOUNTED=""
cleanup() {
    [[ -n "$MOUNTED" ]] && umount -l "$MOUNTED" 2>/dev/null
    [[ -d "$DIR" ]] && chmod 755 "$DIR" 2>/dev/null
    e2e_stop
}
trap cleanup EXIT
fail() {
    [[ -s "$E2E_TMP/orvane.log" ]] && sed 's/^/orvane: /' "$E2E_TMP/orvane.log" >&2
    e2e_fail "$@"
}

# A message box of the program: its caption is the program's name alone.
message_box() { e2e_windows_titled '^Orvane$' | head -n1; }
has_message_box() { [[ -n "$(message_box)" ]]; }
# Opens Options, clicks Start at login as many times as given with its
# mnemonic, and OK; then answers a message box if one comes. MESSAGE is 1
# when one came.
options_ok() {
    local i box
    e2e_focus "$W"
    xdotool key ctrl+o
    O=$(e2e_wait_window '^Options$' 5) || fail "Ctrl+O opened no Options"
    e2e_focus "$O"
    for ((i = 0; i < $1; i++)); do xdotool key alt+l; sleep 0.1; done
    xdotool key Return
    e2e_wait 5 e2e_no_window '^Options$' || fail "OK did not close Options"
    MESSAGE=0
    if e2e_wait 1 has_message_box; then
        MESSAGE=1
        box=$(message_box)
        e2e_focus "$box"
        xdotool key Return
        e2e_wait 5 e2e_no_window '^Orvane$' || fail "Return did not close the message"
    fi
}
# Every OK with the box as it was shows nothing; the one that changed it
# shows a message when $1 is 1.
check_oks() {
    local clicks
    for clicks in 0 2 1; do
        options_ok "$clicks"
        local want=0
        ((clicks == 1)) && want=$1
        ((MESSAGE == want)) || fail "$CASE: $clicks click(s) and OK gave $MESSAGE message(s), not $want"
    done
}
# The autostart folder's names, hidden ones too.
names() { ls -A "$DIR" | sort | tr '\n' ' '; }

e2e_run_orvane
W=$(e2e_wait_window ' - Orvane$' 15) || fail "the main window did not appear"

# --- A file where the folder goes: the entry cannot be written ----------------
CASE="autostart is a file"
echo "not a folder" >"$DIR"
check_oks 1
[[ "$(cat "$DIR")" == "not a folder" ]] || fail "$CASE: the file was changed"
rm "$DIR"

# --- A read-only folder with an entry: it can be neither replaced nor removed --
CASE="read-only autostart folder"
mkdir -p "$DIR"
printf '[Desktop Entry]\nType=Application\nName=Orvane\nExec=/opt/old/orvane\n' >"$ENTRY"
before=$(cat "$ENTRY")
if ((EUID == 0)); then
    # No mode stops root: the folder is mounted read-only over itself.
    mount --bind "$DIR" "$DIR" && MOUNTED="$DIR" && mount -o remount,bind,ro "$DIR" ||
        fail "$CASE: could not mount $DIR read-only"
else
    chmod 555 "$DIR"
fi
touch "$DIR/probe" 2>/dev/null && fail "$CASE: $DIR is still writable"
check_oks 1
[[ "$(cat "$ENTRY")" == "$before" ]] || fail "$CASE: the entry was changed"
if [[ -n "$MOUNTED" ]]; then umount "$DIR" && MOUNTED=""; else chmod 755 "$DIR"; fi
rm -rf "$DIR"

# --- Links where the temporary goes: the entry is written in the folder only ---
CASE="planted links"
mkdir -p "$DIR" "$OUTSIDE"
echo "someone else's" >"$OUTSIDE/kept"
ln -s "$OUTSIDE/made" "$DIR/com.quillmar.orvane.desktop.tmp"
for try in 0 1; do ln -s "$OUTSIDE/kept" "$DIR/.com.quillmar.orvane.desktop.$E2E_APP_PID.$try.tmp"; done
links=$(names)
options_ok 1
((MESSAGE == 0)) || fail "$CASE: turning Start at login on gave a message"
grep -qx "Exec=\"$E2E_ORVANE\"" "$ENTRY" 2>/dev/null || fail "$CASE: no entry for $E2E_ORVANE: $(cat "$ENTRY" 2>&1)"
[[ -f "$ENTRY" && ! -L "$ENTRY" ]] || fail "$CASE: the entry is no plain file"
[[ "$(ls -A "$OUTSIDE")" == "kept" && "$(cat "$OUTSIDE/kept")" == "someone else's" ]] ||
    fail "$CASE: written outside the folder: $(ls -A "$OUTSIDE")"
[[ "$(names)" == "$(printf '%s\n' $links com.quillmar.orvane.desktop | sort | tr '\n' ' ')" ]] ||
    fail "$CASE: the folder holds $(names)"
options_ok 1
((MESSAGE == 0)) || fail "$CASE: turning Start at login off gave a message"
[[ ! -e "$ENTRY" ]] || fail "$CASE: the entry is still there"
echo PASS
