#!/usr/bin/env bash
# Shows the demo on private X servers of each depth and compares its settled
# window, read exactly by x11_capture, with the headless host's picture:
# exactly at depths 24 and 30, within the colour precision of 16 (RGB565)
# and 8 (a colour map of 256 entries) bits.
#   demo_on_depths.sh BUILD [DEPTH...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

if [ $# -lt 1 ]; then
    echo "usage: demo_on_depths.sh BUILD [DEPTH...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
depths=("$@")
[ ${#depths[@]} -gt 0 ] || depths=(8 16 24 30)
out=$build/e2e/depths
rm -rf "$out"
mkdir -p "$out/headless"
echo "shot opened" >"$out/opened.scenario"
"$build/tools/slatline-screenshot" "$out/headless" "$out/opened.scenario" >/dev/null
reference=$out/headless/opened.png

# How far a channel may be off, in percent of its range, at each depth:
# 565 drops up to 3 bits of a channel; a full colour map gives the nearest
# colour it holds.
tolerance() {
    case $1 in
        8) echo 8 ;;
        16) echo 3.5 ;;
        *) echo 0 ;;
    esac
}

trap e2e_cleanup EXIT
failures=0
for depth in "${depths[@]}"; do
    E2E_DEPTH=$depth e2e_start_xvfb || exit 2
    e2e_start_program "$out/program-$depth.log" "$build/app/slatline-demo"
    if window=$(e2e_find_window); then
        e2e_settle "$window" "$out/.settled-$depth.png" || true
        read -r x y w h < <(e2e_geometry "$window")
        shot=$out/opened-$depth.png
        "$build/tools/x11_capture/x11_capture" "$x" "$y" "$w" "$h" "$shot"
        count=$(compare -metric AE -fuzz "$(tolerance "$depth")%" "$reference" "$shot" "$out/diff-$depth.png" 2>&1 >/dev/null) || true
        if [ "$count" = "0" ]; then
            e2e_say "depth $depth: the window matches the headless picture"
        else
            e2e_say "depth $depth: ${count:-a different size of} pixels differ; see $shot, $out/diff-$depth.png"
            failures=$((failures + 1))
        fi
    else
        e2e_say "depth $depth: no window; the program said:"
        cat "$out/program-$depth.log" >&2
        failures=$((failures + 1))
    fi
    e2e_cleanup
done
exit $((failures > 0))
