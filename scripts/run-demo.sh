#!/usr/bin/env bash
# Sets up, builds and starts the demo. With a display it opens in a real
# window; without one it says so, runs on a virtual display and writes a
# screenshot whose path it prints.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
"$root/scripts/setup.sh" "$build"
demo=$build/app/slatline-demo

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$demo"
fi

echo "run-demo: no display here; running the demo on a virtual display instead"
shot=$build/slatline-demo.png
"$root/tests/e2e/screenshot_on_xvfb.sh" "$demo" "$shot"
echo "run-demo: screenshot written to $shot"
