#!/usr/bin/env bash
# The demo's tool tip as a Wayland client of a compositor (Weston, nested on
# Xvfb). There a tip is a window of its own that the compositor places, so
# its place is the compositor's; what is checked is that the tip shows, and
# that it shows the same pixels as the headless host's tip, at its size.
#   wayland_tip.sh BUILD
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

[ $# -eq 1 ] || { echo "usage: wayland_tip.sh BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$build/e2e/wayland-tip
rm -rf "$out"
mkdir -p "$out/headless"

# The rectangle where pictures $1 and $2 differ, as WIDTHxHEIGHT+X+Y.
changed_box() {
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -format '%@' info: 2>/dev/null
}

# The headless host's tip: what its shot with the tip adds to the shot with
# the pointer already resting on New (the button shows hot in both).
cat >"$out/tip.scenario" <<'EOF'
move 200 60
move 315 60
shot resting
wait 900
shot tip
EOF
"$build/tools/slatline-screenshot" "$out/headless" "$out/tip.scenario" >/dev/null
tip_box=$(changed_box "$out/headless/resting.png" "$out/headless/tip.png")
convert "$out/headless/tip.png" -crop "$tip_box" +repage "$out/expected-tip.png"

E2E_DESKTOP=wayland
trap e2e_cleanup EXIT
e2e_start_demo "$build" "$out/program.log"
read -r x y _ _ < <(e2e_geometry "$window")

# The compositor's whole screen, as it shows it.
screen() { import -window root -crop 1024x768+0+0 +repage "$1"; }

xdotool mousemove $((x + 200)) $((y + 60))
xdotool mousemove $((x + 315)) $((y + 60))
sleep 0.2
screen "$out/resting.png"
deadline=$(($(e2e_now_ms) + 5000))
while :; do
    screen "$out/tip.png"
    shown=$(changed_box "$out/resting.png" "$out/tip.png")
    if [[ $shown =~ ^[1-9][0-9]*x[1-9][0-9]*\+[0-9]+\+[0-9]+$ ]]; then
        convert "$out/tip.png" -crop "$shown" +repage "$out/shown-tip.png"
        [ "$(e2e_difference "$out/expected-tip.png" "$out/shown-tip.png")" = 0 ] && break
    fi
    if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
        e2e_say "wayland-tip: no window with the tip's pixels (${tip_box%%+*}) came up;" \
            "what changed on the screen: ${shown:-nothing}; see $out/tip.png, $out/expected-tip.png"
        exit 1
    fi
    sleep 0.05
done
e2e_say "wayland-tip: the tip showed, ${shown%%+*} at ${shown#*+} (the compositor's place)"
