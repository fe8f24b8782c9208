#!/usr/bin/env bash
# Plays a scenario on the demo twice: on the headless host through the
# screenshot tool, whose pictures become the references, and in a real
# window under Xvfb (or on the desktop E2E_DESKTOP names, see xvfb_lib.sh),
# whose shots must be the same pixels. Both runs get the
# same home folder, made here and removed after, so that the folder picker
# shows the same folders to each.
#   demo_against_headless.sh BUILD SCENARIO
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ]; then
    echo "usage: demo_against_headless.sh BUILD SCENARIO" >&2
    exit 2
fi
build=$1 scenario=$2
name=$(basename "$scenario" .scenario)
out=$build/e2e/${E2E_DESKTOP:+$E2E_DESKTOP-}$name
refs=$out/headless
rm -rf "$out"
mkdir -p "$refs"
home=$(mktemp -d "${TMPDIR:-/tmp}/slatline-e2e-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/Projects/notes" "$home/Projects/slatline"
export HOME=$home
"$build/tools/slatline-screenshot" "$refs" "$scenario" >/dev/null
"$here/run_e2e.sh" --build "$build" --refs "$refs" --out "$out" "$build/app/slatline-demo" "$scenario"
