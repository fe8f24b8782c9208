#!/usr/bin/env bash
# Plays a scenario on the demo twice: on the headless host through the
# screenshot tool, whose pictures become the references, and in a real
# window under Xvfb (or on the desktop E2E_DESKTOP names, see xvfb_lib.sh),
# whose shots must be the same pixels. Both runs get the
# same home folder, made here and removed after, so that the folder picker
# shows the same folders to each.
# With EXPECTED, a second scenario that reaches the same place another way,
# each shot of EXPECTED must also be the same pixels as the scenario's shot
# of that name: the outcome is checked, not only the agreement of the hosts.
#   demo_against_headless.sh BUILD SCENARIO [EXPECTED]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: demo_against_headless.sh BUILD SCENARIO [EXPECTED]" >&2
    exit 2
fi
build=$1 scenario=$2 expected=${3:-}
name=$(basename "$scenario" .scenario)
out=$build/e2e/${E2E_DESKTOP:+$E2E_DESKTOP-}$name${E2E_WINDOW_MANAGER:+-under-$E2E_WINDOW_MANAGER}
refs=$out/headless
rm -rf "$out"
mkdir -p "$refs"
home=$(mktemp -d "${TMPDIR:-/tmp}/slatline-e2e-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/Projects/notes" "$home/Projects/slatline"
export HOME=$home
# The references at the scale the real run is at (xvfb_lib.sh).
export SLATLINE_SCALE=${E2E_SCALE:-1}
"$build/tools/slatline-screenshot" "$refs" "$scenario" >/dev/null
if [ -n "$expected" ]; then
    "$build/tools/slatline-screenshot" "$out/expected" "$expected" >/dev/null
    for picture in "$out/expected"/*.png; do
        shot=$(basename "$picture")
        if [ ! -f "$refs/$shot" ]; then
            echo "e2e: $name: the scenario took no shot ${shot%.png}, which $(basename "$expected") takes" >&2
            exit 1
        fi
        count=$(compare -metric AE "$picture" "$refs/$shot" null: 2>&1 >/dev/null) || true
        if [ "$count" != 0 ]; then
            compare "$picture" "$refs/$shot" "$out/${shot%.png}.outcome-diff.png" 2>/dev/null || true
            echo "e2e: $name: shot ${shot%.png} differs from what $(basename "$expected") shows in ${count:-its size} pixels;" \
                "see $refs/$shot, $picture, $out/${shot%.png}.outcome-diff.png" >&2
            exit 1
        fi
    done
fi
"$here/run_e2e.sh" --build "$build" --refs "$refs" --out "$out" "$build/app/slatline-demo" "$scenario"
