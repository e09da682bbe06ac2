# SPDX-License-Identifier: GPL-3.0-or-later
# A CalDAV server for the sync checks: Radicale on 127.0.0.1 on a free port,
# one user from an htpasswd file, its storage in a folder of its own.
#
#   caldav_start DIR USER PASSWORD   starts it; sets CALDAV_PID, CALDAV_PORT,
#                                    CALDAV_BASE (http://127.0.0.1:PORT/); with
#                                    CALDAV_TLS=1 over HTTPS with a self-signed
#                                    certificate (DIR/cert.pem), https://...
#   caldav_make_calendar NAME        makes /USER/NAME/ through python3-caldav
#                                    and prints its URL
#   caldav_stop                      ends it by its process id
#   caldav_restart                   starts it again on its port and storage
#   CALDAV_LOG_LEVEL=info            logs each request to DIR/radicale.log
#
# A file may source this without scripts/e2e-env.sh: it starts nothing else.
# The functions after caldav_stop drive Orvanes on the server and need it:
#
#   caldav_keyring PASSWORD          gnome-keyring on the test's bus, holding
#                                    PASSWORD for CALDAV_USER as Orvane asks
#   caldav_py URL <<<CODE            python3-caldav, cal the calendar at URL
#   caldav_summaries URL             the calendar's SUMMARYs, sorted
#   caldav_orvane NAME DATA MIN [M]  an Orvane of its own folders ($E2E_TMP/NAME)
#                                    on CALDAV_BASE every M (1) minutes, MIN 1
#                                    to start minimized; sets pid_NAME
#   caldav_as NAME ARGS...           orvane ARGS in that Orvane's folders (--add
#                                    goes to it while it runs)
#   caldav_listing NAME DATA         orvane --list DATA as that Orvane shows it
#   caldav_retext_last TEXT          in the focused main window of E2E_APP_PID:
#                                    the last row's description becomes TEXT
#   caldav_atspi                     the session's accessibility bus, Qt on it
#   caldav_sync_page_says REGEX      Options opened from the focused main
#                                    window, its Sync page shows REGEX (read
#                                    over AT-SPI); Options stays open

caldav_free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

caldav_start() {
    local dir=$1 user=$2 password=$3
    mkdir -p "$dir/storage"
    htpasswd -c -b -m "$dir/users" "$user" "$password" 2>/dev/null
    CALDAV_USER=$user
    CALDAV_PASSWORD=$password
    CALDAV_PORT=$(caldav_free_port)
    CALDAV_BASE="http://127.0.0.1:$CALDAV_PORT/"
    local tls=""
    if [ "${CALDAV_TLS:-0}" = 1 ]; then
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
            -keyout "$dir/key.pem" -out "$dir/cert.pem" >/dev/null 2>&1 || return 1
        CALDAV_BASE="https://127.0.0.1:$CALDAV_PORT/"
        tls=$(printf 'ssl = True\ncertificate = %s\nkey = %s\n' "$dir/cert.pem" "$dir/key.pem")
    fi
    cat >"$dir/config" <<CONF
[server]
hosts = 127.0.0.1:$CALDAV_PORT
$tls
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = md5
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/storage
[logging]
level = ${CALDAV_LOG_LEVEL:-warning}
CONF
    CALDAV_DIR=$dir
    caldav_restart
}

caldav_restart() {
    local dir=$CALDAV_DIR
    radicale --config "$dir/config" >>"$dir/radicale.log" 2>&1 &
    CALDAV_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        if python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 0.2)' \
               "$CALDAV_PORT" 2>/dev/null; then
            return 0
        fi
        kill -0 "$CALDAV_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "Radicale did not start:" >&2
    cat "$dir/radicale.log" >&2
    return 1
}

caldav_make_calendar() {
    /usr/bin/python3 - "$CALDAV_BASE" "$CALDAV_USER" "$CALDAV_PASSWORD" "$1" <<'PY'
import sys, warnings, caldav
warnings.filterwarnings("ignore", message="Unverified HTTPS request")
base, user, password, name = sys.argv[1:]
client = caldav.DAVClient(url=base, username=user, password=password, ssl_verify_cert=False)
cal = client.principal().make_calendar(name=name, cal_id=name)
print(str(cal.url))
PY
}

# The script's server: Radicale with user alice and password $1 (CALDAV_TLS
# and CALDAV_LOG_LEVEL as for caldav_start), ended with the script, the
# keyring holding $2 (default: the same password), and a calendar "work"
# whose URL is in $calendar.
caldav_server() {
    caldav_start "$E2E_TMP/dav" alice "$1" || e2e_fail "Radicale did not start"
    e2e_track "$CALDAV_PID"
    caldav_keyring "${2:-$1}"
    calendar=$(caldav_make_calendar work) || e2e_fail "no calendar"
}

caldav_stop() {
    if [ -n "${CALDAV_PID:-}" ]; then
        kill "$CALDAV_PID" 2>/dev/null || true
        wait "$CALDAV_PID" 2>/dev/null || true
        CALDAV_PID=
    fi
}

caldav_keyring() {
    printf 'test-keyring' | gnome-keyring-daemon --foreground --unlock --components=secrets \
        >"$E2E_TMP/keyring.log" 2>&1 &
    e2e_track $!
    e2e_wait 10 secret-tool search --all nothing nothing || e2e_fail "gnome-keyring did not start"
    # Where QtKeychain looks for the password of the service and the user.
    printf '%s' "$1" | secret-tool store --label="Orvane CalDAV" user "$CALDAV_USER" server "Orvane CalDAV" \
        type plaintext || e2e_fail "the password could not be stored"
}

caldav_py() {
    /usr/bin/python3 - "$1" "$CALDAV_USER" "$CALDAV_PASSWORD" <<PY
import sys, warnings, caldav
warnings.filterwarnings("ignore", message="Unverified HTTPS request")
cal = caldav.DAVClient(url=sys.argv[1], username=sys.argv[2], password=sys.argv[3],
                       ssl_verify_cert=False).calendar(url=sys.argv[1])
$(cat)
PY
}

caldav_summaries() {
    caldav_py "$1" <<<'print("\n".join(sorted(str(e.vobject_instance.vevent.summary.value) for e in cal.events())))'
}

caldav_orvane() {
    local name=$1 data=$2 home="$E2E_TMP/$1"
    mkdir -p "$home/config/Quillmar" "$home/data" "$home/run"
    chmod 700 "$home/run"
    printf '[Settings]\nStartMinimized=%s\nDefRemindUnits=0\n\n[Sounds]\nAlarm=\n\n[Sync]\nUrl=%s\nUser=%s\nEnabled=1\nMinutes=%s\n' \
        "$3" "$CALDAV_BASE" "$CALDAV_USER" "${4:-1}" >"$home/config/Quillmar/Orvane.ini"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        "$E2E_ORVANE" $data >>"$E2E_TMP/orvane-$name.log" 2>&1 &
    e2e_track $!
    eval "pid_$name=$!"
}

caldav_as() {
    local home="$E2E_TMP/$1"
    shift
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" "$E2E_ORVANE" "$@"
}

caldav_listing() { caldav_as "$1" --list "$2"; }

# Waits for a window titled $1 of E2E_APP_PID that has the keyboard.
caldav_keyboard_window() {
    local id
    id=$(e2e_wait_window "$1" 5) || return 1
    e2e_wait 5 eval '[[ "$(xdotool getactivewindow)" == "$id" ]]'
}

caldav_retext_last() {
    local main
    main=$(xdotool getactivewindow)
    xdotool key Home space End Return
    caldav_keyboard_window '^Modify$' || e2e_fail "Enter on the last row opened no Modify dialog"
    xdotool key alt+s ctrl+a
    xdotool type --delay 30 "$1"
    xdotool key Return
    e2e_wait 5 e2e_no_window '^Modify$' || e2e_fail "the Modify dialog stayed"
    e2e_wait 5 eval '[[ "$(xdotool getactivewindow)" == "$main" ]]' || e2e_fail "the keyboard is not back on the list"
}

caldav_atspi() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    e2e_track $!
    e2e_wait 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
        e2e_fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Whether a text the program E2E_APP_PID shows matches $1.
caldav_shows() {
    /usr/bin/python3 - "$E2E_APP_PID" "$1" <<'PY'
import re, sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
pid, pattern = int(sys.argv[1]), sys.argv[2]
def found(o, depth=0):
    if o is None or depth > 40:
        return False
    if re.search(pattern, o.get_name() or ""):
        return True
    return any(found(o.get_child_at_index(i), depth + 1) for i in range(o.get_child_count()))
d = Atspi.get_desktop(0)
apps = [d.get_child_at_index(i) for i in range(d.get_child_count())]
sys.exit(0 if any(a and a.get_process_id() == pid and found(a) for a in apps) else 1)
PY
}

caldav_sync_page_says() {
    xdotool key ctrl+o
    caldav_keyboard_window '^Options$' || e2e_fail "Ctrl+O opened no Options"
    xdotool key ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab # General, Date, Time, Sound, Sync
    e2e_wait 5 caldav_shows "$1"
}
