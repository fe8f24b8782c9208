#!/usr/bin/env bash
# Runs a program in a real window under a private X server and writes a
# picture of its first window once that has settled.
#   screenshot_on_xvfb.sh PROGRAM SHOT.png [ARGS...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

if [ $# -lt 2 ]; then
    echo "usage: screenshot_on_xvfb.sh PROGRAM SHOT.png [ARGS...]" >&2
    exit 2
fi
program=$1 shot=$2
shift 2
log=$(mktemp)
trap 'e2e_cleanup; rm -f "$log"' EXIT
e2e_start_xvfb || exit 2
e2e_start_program "$log" "$program" "$@"
window=$(e2e_find_window) || { cat "$log" >&2; exit 1; }
e2e_settle "$window" "$shot" || true
