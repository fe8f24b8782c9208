#!/usr/bin/env bash
# Runs a program on a private X server and answers its exit status; the
# server goes with the script.
#   on_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"

if [ $# -lt 1 ]; then
    echo "usage: on_xvfb.sh PROGRAM [ARGS...]" >&2
    exit 2
fi
trap e2e_cleanup EXIT
e2e_start_xvfb || exit 2
status=0
"$@" || status=$?
exit "$status"
