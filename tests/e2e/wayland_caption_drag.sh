#!/usr/bin/env bash
# The demo's caption dragged on a Wayland compositor (Weston, nested on
# Xvfb). Only the compositor moves windows there: the press on the caption
# is handed to it, and the window must end where the drag put it, showing
# the headless host's picture, and take a click on a row there; the close
# box in the same caption still closes it.
#   wayland_caption_drag.sh BUILD
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

[ $# -eq 1 ] || { echo "usage: wayland_caption_drag.sh BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$build/e2e/wayland-caption-drag
rm -rf "$out"
mkdir -p "$out/headless"

# The headless host's picture after a click on the second row.
cat >"$out/clicked.scenario" <<'EOF2'
click 120 100
move 300 300
shot clicked
EOF2
"$build/tools/slatline-screenshot" "$out/headless" "$out/clicked.scenario" >/dev/null

E2E_DESKTOP=wayland
trap e2e_cleanup EXIT
e2e_start_demo "$build" "$out/program.log"
read -r x y width height < <(e2e_geometry "$window")

dx=-200 dy=120
xdotool mousemove $((x + 200)) $((y + 10))
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x + 200 + dx * step / 8)) $((y + 10 + dy * step / 8))
    sleep 0.02
done
xdotool mouseup 1

deadline=$(($(e2e_now_ms) + 5000))
while :; do
    e2e_park_pointer
    moved=$(e2e_find_wayland_window)
    [ "$moved" = "wayland:$((x + dx)):$((y + dy)):$width:$height" ] && break
    if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
        e2e_say "wayland-caption-drag: the window is at ${moved:-no place}, not at $((x + dx)),$((y + dy)):" \
            "the drag did not move it"
        exit 1
    fi
    sleep 0.05
done

xdotool mousemove $((x + dx + 120)) $((y + dy + 100)) click 1
e2e_park_pointer
deadline=$(($(e2e_now_ms) + 3000))
while :; do
    e2e_capture "$moved" "$out/clicked.png"
    [ "$(e2e_difference "$out/headless/clicked.png" "$out/clicked.png")" = 0 ] && break
    if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
        e2e_difference "$out/headless/clicked.png" "$out/clicked.png" "$out/clicked.diff.png" >/dev/null || true
        e2e_say "wayland-caption-drag: after the move a click on the second row does not show as the headless" \
            "host's; see $out/clicked.png, $out/headless/clicked.png, $out/clicked.diff.png"
        exit 1
    fi
    sleep 0.05
done
# The close box lies in the caption too, and is the program's: a click there
# ends it, where a press handed to the compositor would start a move.
# The pointer rests on the box before the click, as a person's does; a
# click sent together with the motion onto the box, right after the
# compositor's move, did not reach the box.
xdotool mousemove $((x + dx + 444)) $((y + dy + 11))
sleep 0.3
xdotool click 1
for _ in $(seq 500); do
    e2e_program_running || break
    sleep 0.01
done
if e2e_program_running; then
    e2e_say "wayland-caption-drag: a click on the close box did not end the program"
    exit 1
fi
wait "$e2e_program_pid" || { e2e_say "wayland-caption-drag: the program ended badly; see $out/program.log"; exit 1; }
e2e_program_pid=""
e2e_say "wayland-caption-drag: the window moved by $dx,$dy, took a click there, and closed by its close box"
