#!/usr/bin/env bash
# The demo as a screen reader sees it: a private session bus, the
# accessibility bus it launches with accessibility switched on, Xvfb, the
# demo on it, and the AT-SPI client (atspi_client.py) that walks and works it.
# With --enable-after-start the demo starts while accessibility is off, and
# a screen reader switches it on afterwards: the demo must join then.
# Usage: accessibility.sh path/to/slatline-demo [--enable-after-start]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=$1
late=0
[ "${2:-}" = --enable-after-start ] && late=1
# shellcheck source=../xvfb_lib.sh
source "$here/../xvfb_lib.sh"

work=$(mktemp -d)
session_pid=""
cleanup() {
    e2e_cleanup
    [ -n "$session_pid" ] && kill "$session_pid" 2>/dev/null || true
    [ -n "$session_pid" ] && wait "$session_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A home and runtime folder of the test's own: the accessibility bus's
# launcher puts its socket there, so that runs side by side do not meet.
mkdir -m 700 "$work/home" "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset XDG_CACHE_HOME
# The session bus, which starts the accessibility bus's launcher on demand.
dbus-daemon --session --nofork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid" &
session_pid=$!
for _ in $(seq 500); do [ -s "$work/address" ] && break; sleep 0.01; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS
# As a screen reader does when it starts.
switch_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}
client_args=()
if ((late)); then
    # Off, as the desktop says when nothing asked for it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:false >/dev/null
    client_args=(--find-only)
else
    switch_on
fi

e2e_start_xvfb
e2e_start_program "$work/demo.log" "$demo"
e2e_find_window >/dev/null || { cat "$work/demo.log" >&2; exit 1; }
if ((late)); then switch_on; fi
status=0
/usr/bin/python3 "$here/atspi_client.py" "${client_args[@]}" || status=$?
if ((status)); then cat "$work/demo.log" >&2; fi
exit "$status"
