# SPDX-License-Identifier: GPL-3.0-or-later
# Without a usable $XDG_RUNTIME_DIR (not set, read-only, missing, another
# user's) the instance socket goes in a folder of this user's alone. Another
# local user who took the names of the shared temporary folder first (a
# socket listening under the instance socket's name, its start lock held,
# links planted) changes nothing: two starts make one instance every time,
# the second waking the first. Where no such folder can be had, the program
# says so and runs, and a second copy there refuses the data file in use.
set -u
source "$(dirname "$0")/../../scripts/e2e-env.sh"
e2e_program "${1:-}"
e2e_start --no-sound

uid=$(id -u)
hash=$(printf '%s' "This string represents Orvane being currently loaded." | sha1sum | cut -c1-16)
# The shared temporary folder, as /tmp is: anyone may make names in it.
shared="$E2E_TMP/tmp"
mkdir -p "$shared"
chmod 1777 "$shared"
chmod 711 "$E2E_TMP"
cache="$XDG_CACHE_HOME/orvane-$uid"

# The other user: uid 65534 when this runs as root. Without root there is no
# other user to be; the names are then left free, or planted by this user.
other=()
if [[ $uid -eq 0 ]]; then
    command -v setpriv >/dev/null 2>&1 || e2e_fail "setpriv is not installed"
    other=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    "${other[@]}" /usr/bin/python3 - "$shared/orvane-$hash-$uid" "$shared/other.ready" <<'PY' 2>"$E2E_TMP/other.log" &
import fcntl, os, socket, sys
path, ready = sys.argv[1:3]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
os.chmod(path, 0o777)
server.listen(64)
lock = os.open(path + ".flock", os.O_RDWR | os.O_CREAT, 0o666)
fcntl.flock(lock, fcntl.LOCK_EX)
open(ready, "w").close()
held = []
while True:
    held.append(server.accept()[0])
PY
    e2e_track $!
    e2e_wait 10 test -e "$shared/other.ready" || e2e_fail "the other user's names were not taken: $(cat "$E2E_TMP/other.log")"
    [[ -S "$shared/orvane-$hash-$uid" ]] || e2e_fail "no socket of the other user's"
else
    e2e_log "not root: no other user takes the shared names"
fi

# Starts Orvane in the background in the given environment (-u VAR ...
# VAR=VALUE ...), with the shared temporary folder as its temporary folder;
# its output in first.log, its process id in app.
start_with() {
    : >"$E2E_TMP/first.log"
    env "$@" TMPDIR="$shared" "$E2E_ORVANE" >>"$E2E_TMP/first.log" 2>&1 &
    app=$!
    e2e_track $app
}

# Two starts in an environment: the first shows its window and holds the
# socket in the given folder; its window put away, the second brings it
# back and ends with status 0.
two_starts() {
    local what=$1 folder=$2 first rc
    shift 2
    start_with "$@"
    first=$app
    e2e_wait 15 e2e_orvane_window_count_is $first 1 || e2e_fail "$what: no main window: $(cat "$E2E_TMP/first.log")"
    [[ -S "$folder/orvane-$hash-$uid" ]] || e2e_fail "$what: no socket in $folder: $(ls -la "$folder" 2>&1)"
    e2e_close_window "$(e2e_orvane_windows $first)"
    e2e_wait 10 e2e_orvane_window_count_is $first 0 || e2e_fail "$what: the window did not hide"
    timeout 20 env "$@" TMPDIR="$shared" "$E2E_ORVANE" >"$E2E_TMP/second.log" 2>&1
    rc=$?
    [[ $rc == 0 ]] || e2e_fail "$what: the second start ended with $rc: $(cat "$E2E_TMP/second.log")"
    e2e_wait 10 e2e_orvane_window_count_is $first 1 || e2e_fail "$what: the first instance was not woken"
    e2e_alive $first || e2e_fail "$what: the first instance ended"
    ! grep -q "cannot tell" "$E2E_TMP/first.log" "$E2E_TMP/second.log" ||
        e2e_fail "$what: $(cat "$E2E_TMP/first.log" "$E2E_TMP/second.log")"
    kill -TERM $first
    wait $first
    [[ ! -e "$folder/orvane-$hash-$uid" ]] || e2e_fail "$what: the socket stayed after the end"
    # Nothing of this user's went into the shared folder's instance names.
    [[ -z "$(find "$shared" -maxdepth 1 -user "$uid" -name "orvane-$hash-*")" ]] ||
        e2e_fail "$what: $(ls -la "$shared")"
    e2e_log "$what: one instance"
}

two_starts "runtime folder not set" "$cache" -u XDG_RUNTIME_DIR
mkdir -m 500 "$E2E_TMP/run-ro"
two_starts "read-only runtime folder" "$cache" XDG_RUNTIME_DIR="$E2E_TMP/run-ro"
# (Qt makes a missing runtime folder whose parent is there itself.)
two_starts "missing runtime folder" "$cache" XDG_RUNTIME_DIR="$E2E_TMP/no-such/run"
if ((${#other[@]})); then
    "${other[@]}" mkdir -m 700 "$shared/theirs"
    two_starts "another user's runtime folder" "$cache" XDG_RUNTIME_DIR="$shared/theirs"
fi
# No cache folder either: a folder of this user's made in the temporary folder.
two_starts "no cache folder" "$shared/orvane-$uid" -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME=/nonexistent
[[ "$(stat -c '%u %a %F' "$shared/orvane-$uid")" == "$uid 700 directory" ]] ||
    e2e_fail "the temporary folder's instance folder: $(stat -c '%u %a %F' "$shared/orvane-$uid")"
rm -r "$shared/orvane-$uid"

# That name taken first, there is no folder for the socket: the program says
# why and runs without the guard.
mkdir -p "$E2E_TMP/elsewhere"
chmod 777 "$E2E_TMP/elsewhere"
"${other[@]}" ln -s "$E2E_TMP/elsewhere" "$shared/orvane-$uid"
start_with -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME=/nonexistent
e2e_wait 15 e2e_orvane_window_count_is $app 1 || e2e_fail "without a guard the program did not start"
grep -q "^orvane: no folder of this user's alone (mode 0700, not a link) for the instance socket: tried .* and $shared/orvane-$uid\$" \
    "$E2E_TMP/first.log" || e2e_fail "no word on the missing folder: $(cat "$E2E_TMP/first.log")"
grep -qx "orvane: cannot tell whether Orvane is already running" "$E2E_TMP/first.log" ||
    e2e_fail "no word on the missing guard: $(cat "$E2E_TMP/first.log")"
[[ -z "$(ls -A "$E2E_TMP/elsewhere")" ]] || e2e_fail "something was put where the link leads: $(ls -la "$E2E_TMP/elsewhere")"
# A second copy there still never works on the first one's data file: it
# says the file is in use and ends.
first=$app
data="$XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd"
e2e_wait 5 test -e "$(dirname "$data")/.Orvane.ovd.lock" || e2e_fail "the first copy holds no lock on $data"
env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME=/nonexistent TMPDIR="$shared" "$E2E_ORVANE" \
    >"$E2E_TMP/second.log" 2>&1 &
second=$!
e2e_track $second
in_use_box() { xdotool search --all --onlyvisible --pid "$second" --name '^Orvane$' 2>/dev/null | head -n1 | grep .; }
e2e_wait 15 in_use_box || e2e_fail "the second copy showed no message: $(cat "$E2E_TMP/second.log")"
e2e_orvane_window_count_is $second 0 || e2e_fail "the second copy opened a window"
xdotool windowfocus --sync "$(in_use_box)" 2>/dev/null
xdotool key Return
e2e_wait 10 eval '! e2e_alive $second' || e2e_fail "the second copy did not end after its message"
wait $second
rc=$?
[[ $rc == 1 ]] || e2e_fail "a second copy without the guard ended with $rc: $(cat "$E2E_TMP/second.log")"
e2e_alive $first || e2e_fail "the first copy ended"
kill -TERM $app
wait $app
echo PASS
