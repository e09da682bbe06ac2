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
#
# A file may source this without scripts/e2e-env.sh: it starts nothing else.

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
level = warning
CONF
    radicale --config "$dir/config" >"$dir/radicale.log" 2>&1 &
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
import sys, caldav
base, user, password, name = sys.argv[1:]
client = caldav.DAVClient(url=base, username=user, password=password, ssl_verify_cert=False)
cal = client.principal().make_calendar(name=name, cal_id=name)
print(str(cal.url))
PY
}

caldav_stop() {
    if [ -n "${CALDAV_PID:-}" ]; then
        kill "$CALDAV_PID" 2>/dev/null || true
        wait "$CALDAV_PID" 2>/dev/null || true
        CALDAV_PID=
    fi
}
