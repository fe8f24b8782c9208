#!/usr/bin/env bash
# The demo under a window manager (openbox): Minimize on the demo's own window
# menu (a click on the caption's left end, then N) iconifies the window
# through the window manager, which restores it when asked, and the restored
# window shows what the headless host shows.
#   demo_under_openbox.sh BUILD
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

if [ $# -ne 1 ]; then
    echo "usage: demo_under_openbox.sh BUILD" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
out=$build/e2e/openbox
rm -rf "$out"
mkdir -p "$out/headless"
echo "shot opened" >"$out/opened.scenario"
"$build/tools/slatline-screenshot" "$out/headless" "$out/opened.scenario" >/dev/null

openbox_pid=""
stop_all() {
    [ -z "$openbox_pid" ] || { kill "$openbox_pid" 2>/dev/null || true; wait "$openbox_pid" 2>/dev/null || true; }
    e2e_cleanup
}
trap stop_all EXIT
e2e_start_xvfb || exit 2
openbox --sm-disable >"$out/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 1000); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.01
done

state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }

e2e_start_program "$out/program.log" "$build/app/slatline-demo"
window=$(e2e_find_window) || { cat "$out/program.log" >&2; exit 1; }
e2e_settle "$window" "$out/.settled.png" || true
read -r x y _ _ < <(e2e_geometry "$window")
failures=0
xdotool mousemove $((x + 8)) $((y + 10)) click 1
sleep 0.3
xdotool key n
for _ in $(seq 300); do [ "$(state "$window")" = Iconic ] && break; sleep 0.01; done
if [ "$(state "$window")" != Iconic ]; then
    e2e_say "Minimize left the window $(state "$window")"
    failures=$((failures + 1))
fi
xdotool windowactivate "$window" 2>/dev/null || true
for _ in $(seq 300); do [ "$(state "$window")" = Normal ] && break; sleep 0.01; done
e2e_settle "$window" "$out/restored.png" || true
count=$(e2e_difference "$out/headless/opened.png" "$out/restored.png" "$out/restored.diff.png")
if [ "$(state "$window")" != Normal ] || [ "$count" != 0 ]; then
    e2e_say "restored: state $(state "$window"), ${count:-a different size of} pixels differ; see $out/restored.png"
    failures=$((failures + 1))
fi
[ "$failures" = 0 ] && e2e_say "openbox: minimised and restored through the window manager"
exit $((failures > 0))
