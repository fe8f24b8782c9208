#!/usr/bin/env bash
# The example with a main of its own, in a real window: it shows the "Rows"
# dialog; Alt+Down moves the selected first row, Enter takes the default OK,
# and the program prints the rows OK read before the windows went.
#   own_main.sh PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
program=${1:?usage: own_main.sh PROGRAM}
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_start_xvfb || exit 2

e2e_start_program "$work/out" "$program"
window=$(e2e_find_window)
e2e_settle "$window" "$work/shown.png"
timeout 5 xdotool windowfocus --sync "$window" || e2e_say "could not give the window the keyboard"
xdotool key Down alt+Down Return
status=0
timeout 10 tail --pid="$e2e_program_pid" -f /dev/null || status=$?
[ "$status" -eq 0 ] || { e2e_say "own main: the program did not end"; exit 1; }
wait "$e2e_program_pid" || { e2e_say "own main: the program failed: $(cat "$work/out")"; exit 1; }
expected=$(printf '%s\n' /usr/lib /usr /tmp)
[ "$(cat "$work/out")" = "$expected" ] || { e2e_say "own main printed: $(cat "$work/out")"; exit 1; }
