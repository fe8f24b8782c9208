#!/usr/bin/env bash
# What the bridge to assistive technology costs the workloads, in three
# settings: no session bus; a session bus, whose accessibility bus says
# accessibility is on unless the desktop's settings turn it off, with nobody
# listening for events; and an assistive program listening for every event.
# Prints instruction counts of W1 (the whole process, headless) and of the
# list workloads' timed phases (bench/callgrind.sh), then W1's wall time
# (hyperfine when installed).
# Usage: bench/accessibility_cost.sh BUILD-DIR [ROWS]
set -euo pipefail
build=${1:?usage: bench/accessibility_cost.sh BUILD-DIR [ROWS]}
rows=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/bench/slatline-workload
work=$(mktemp -d)
session_pid=""
listener_pid=""
stop() {
    local pid
    for pid in "$listener_pid" "$session_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    listener_pid=""
    session_pid=""
    return 0
}
trap 'stop; rm -rf "$work"' EXIT

start_session() {
    # The accessibility bus's launcher puts its socket in the runtime folder.
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    dbus-daemon --session --nofork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid" 2>/dev/null &
    session_pid=$!
    for _ in $(seq 500); do [ -s "$work/address" ] && break; sleep 0.01; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
    export DBUS_SESSION_BUS_ADDRESS
}

switch_accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# How many event kinds assistive programs have asked the registry for.
registered_events() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    dbus-send --bus="${address// /}" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.a11y.atspi.Registry.GetRegisteredEvents | grep -c 'string' || true
}

start_listener() {
    /usr/bin/python3 - <<'PY' &
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
listener = Atspi.EventListener.new(lambda event: None)
for kind in ("object:", "window:", "focus:"):
    listener.register(kind)
Atspi.event_main()
PY
    listener_pid=$!
    sleep 1
}

figures() {
    echo "== $1"
    [ -n "$session_pid" ] && echo "registered event strings: $(registered_events)"
    valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$program" W1 >/dev/null 2>&1
    echo "W1 whole-process instructions $(awk '/^(summary|totals):/ { print $2; exit }' "$work/cg")"
    local run
    for run in "W2 $rows" "W3 $rows" "W4 $rows"; do
        # shellcheck disable=SC2086
        "$here/callgrind.sh" "$build" $run | grep '^phase'
    done
    if command -v hyperfine >/dev/null; then
        hyperfine --warmup 3 --runs 20 --style basic "$program W1" 2>&1 | grep -E 'Time|Range'
    fi
}

unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
figures "no session bus"
start_session
switch_accessibility_on
figures "accessibility on, nobody listening"
start_listener
figures "accessibility on, an assistive program listening for every event"
