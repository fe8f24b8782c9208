#!/usr/bin/env bash
# Plays a scenario on a program in real windows under a private X server and
# compares every shot with its reference picture, pixel for pixel.
#
#   run_e2e.sh --build DIR [--refs DIR] [--out DIR] [--update] [--measure FILE] PROGRAM SCENARIO [ARGS...]
#   run_e2e.sh --build DIR --self-test
#
# --build   the build folder (for scenario_xdo, and sdl_probe in the self-test)
# --refs    the reference pictures NAME.png (default: the scenario's folder)
# --out     where shots, expected pictures and differences go
#           (default: BUILD/e2e/SCENARIO-NAME)
# --update  writes each shot as its reference instead of comparing
# --measure writes to FILE the program's wall time from its start to its end
#           ("wall_ms=N") and its peak resident set as read before each step
#           and after the last ("peak_kib=N")
# --self-test  runs sdl_probe through tests/e2e/probe/probe.scenario against
#           pictures the probe draws itself.
# The scenario format is described in tests/e2e/README.md. Exit status: 0 when
# every shot matched, 1 when one did not or the program failed, 2 for a
# usage or set-up error.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

usage() {
    sed -n '5,6p' "$0" | sed 's/^# *//' >&2
    exit 2
}

build="" refs="" out="" update=0 self_test=0 measure=""
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --refs) refs=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --update) update=1; shift ;;
        --measure) measure=$2; shift 2 ;;
        --self-test) self_test=1; shift ;;
        --*) usage ;;
        *) break ;;
    esac
done
[ -n "$build" ] || usage
build=$(cd "$build" && pwd)
xdo=$build/tools/scenario/scenario_xdo
[ -x "$xdo" ] || { e2e_say "no $xdo: build the scenario_xdo target first"; exit 2; }

# The self-test draws its references with the probe, then runs as any scenario.
if [ "$self_test" = 1 ]; then
    probe=$build/tools/sdl_probe/sdl_probe
    [ -x "$probe" ] || { e2e_say "no $probe: build the sdl_probe target first"; exit 2; }
    out=${out:-$build/e2e/probe}
    refs=$out/refs
    mkdir -p "$refs"
    while read -r name args; do
        [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
        eval "\"$probe\" --png \"$refs/$name.png\" $args"
    done <"$here/probe/references.txt"
    set -- "$probe" "$here/probe/probe.scenario"
fi

[ $# -ge 2 ] || usage
program=$1 scenario=$2
shift 2
name=$(basename "${scenario%.*}")
refs=${refs:-$(dirname "$scenario")}
out=${out:-$build/e2e/$name}
mkdir -p "$out"
[ "$update" = 0 ] || mkdir -p "$refs"

# Checks the scenario before anything starts.
"$xdo" "$scenario" >/dev/null || exit 2

trap e2e_cleanup EXIT
e2e_start_desktop || exit 2
started_ms=$(e2e_now_ms)
e2e_start_program "$out/program.log" "$program" "$@"
peak_kib=0
# The program's peak resident set so far (the kernel keeps it).
note_peak() {
    local now
    now=$(awk '/^VmHWM:/ { print $2 }' "/proc/$e2e_program_pid/status" 2>/dev/null || true)
    [ -n "$now" ] && [ "$now" -gt "$peak_kib" ] && peak_kib=$now
    return 0
}
window=$(e2e_find_window) || { cat "$out/program.log" >&2; exit 1; }
# A Wayland compositor gives a new window the keyboard itself.
[[ $window == wayland:* ]] || e2e_on_program_display timeout 5 xdotool windowfocus --sync "$window" ||
    e2e_say "could not give the window the keyboard"
# The place is read once the window has settled: a window manager may still
# be placing it.
e2e_settle "$window" "$out/.start.png" || true
rm -f "$out/.start.png"
read -r origin_x origin_y _ _ < <(e2e_geometry "$window")

failures=0

# Captures shot $2 (scenario line $1) until it matches its reference or
# E2E_SHOT_TIMEOUT_MS (3000) pass: the program repaints in its own time.
check_shot() {
    local line=$1 shot=$2 expected="$refs/$2.png" actual="$out/$2.png" count="" deadline strips
    # A Wayland compositor draws its pointer into the screen; the scenario
    # has moved the pointer off the program's windows for the shot.
    [ -z "$e2e_wayland_display" ] || e2e_park_pointer
    if [ "$update" = 1 ]; then
        e2e_settle "$window" "$actual" || true
        cp "$actual" "$expected"
        e2e_say "line $line: wrote $expected"
        return 0
    fi
    if [ ! -f "$expected" ]; then
        e2e_say "line $line: no reference $expected (make it with --update)"
        failures=$((failures + 1))
        return 0
    fi
    deadline=$(($(e2e_now_ms) + ${E2E_SHOT_TIMEOUT_MS:-3000}))
    while :; do
        e2e_capture "$window" "$actual"
        # What the compositor draws around the program's windows is left
        # out, from both pictures: every pixel of the windows is compared.
        strips=$(e2e_compositor_strips "$window")
        e2e_paint_strips "$expected" "$out/.expected.png" "$strips"
        e2e_paint_strips "$actual" "$out/.actual.png" "$strips"
        count=$(e2e_difference "$out/.expected.png" "$out/.actual.png")
        [ "$count" = "0" ] && { rm -f "$out/.expected.png" "$out/.actual.png"; return 0; }
        [ "$(e2e_now_ms)" -lt "$deadline" ] || break
        sleep 0.02
    done
    cp "$expected" "$out/$shot.expected.png"
    e2e_difference "$out/.expected.png" "$out/.actual.png" "$out/$shot.diff.png" >/dev/null || true
    rm -f "$out/.expected.png" "$out/.actual.png"
    e2e_say "line $line: shot $shot differs from its reference in ${count:-its size} pixels;" \
        "see $actual, $out/$shot.expected.png, $out/$shot.diff.png"
    failures=$((failures + 1))
}

while read -r line command rest <&3; do
    note_peak
    if ! e2e_program_running; then
        e2e_say "line $line: the program ended before this step"
        failures=$((failures + 1))
        break
    fi
    case $command in
        xdotool) xdotool $rest ;;
        type) xdotool type --delay 12 -- "$rest" ;;
        wait) sleep "$(awk "BEGIN { print $rest / 1000 }")" ;;
        shot) check_shot "$line" "$rest" ;;
        *) e2e_say "line $line: scenario_xdo wrote an unknown command '$command'"; exit 2 ;;
    esac
done 3< <("$xdo" --origin "$origin_x" "$origin_y" "$scenario")

# A program that ends by itself must end well; one that still runs is stopped.
for _ in $(seq 1000); do
    note_peak
    e2e_program_running || break
    sleep 0.001
done
[ -z "$measure" ] || echo "wall_ms=$(($(e2e_now_ms) - started_ms)) peak_kib=$peak_kib" >"$measure"
if e2e_program_running; then
    e2e_say "the program still runs after the scenario; stopping it"
else
    status=0
    wait "$e2e_program_pid" || status=$?
    e2e_program_pid=""
    if [ "$status" != 0 ]; then
        e2e_say "the program ended with status $status; its output is in $out/program.log"
        failures=$((failures + 1))
    fi
fi

if [ "$failures" = 0 ]; then
    [ "$update" = 1 ] && e2e_say "$name: references written to $refs" || e2e_say "$name: every shot matched"
    exit 0
fi
e2e_say "$name: $failures failure(s)"
exit 1
