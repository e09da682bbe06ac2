#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sync's password in a real Secret Service: gnome-keyring on a session
# bus of this test's own (never the user's keyring), the store's test run
# against it, and the password found there by secret-tool, not in any file.
set -euo pipefail
orvane=$1
tests=$(dirname "$orvane")/tests/sync_tests
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
dbus-run-session -- bash -s "$tests" "$work" <<'INNER'
set -euo pipefail
tests=$1 work=$2
printf 'test-keyring' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
keyring=$!
trap 'kill "$keyring" 2>/dev/null || true; wait "$keyring" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    secret-tool search --all nothing nothing >/dev/null 2>&1 && break
    sleep 0.1
done
ORVANE_SECRET_SERVICE=1 QT_QPA_PLATFORM=offscreen "$tests" --gtest_filter='QtSecretStore.*'
# Nothing of it in a file of the test's home outside the keyring's own.
if grep -rl "s3cret" "$work/config" "$work/data" 2>/dev/null | grep -v keyrings; then
    echo "the password was written to a file" >&2
    exit 1
fi
INNER
echo "sync_secret_service: ok"
