#!/usr/bin/env bash
# The demo as a person uses it (bench/person.scenario), in a real window of
# the SDL host under Xvfb: start, the tip on New, New and a typed row, a
# folder browsed to and taken with OK, a drag, the close box. Prints the
# whole run's wall time, from the program's start to its end, and its peak
# resident set, over RUNS runs (3 unless told). Every shot must match the
# headless host's picture of the same step, and the program must end well:
# that is the end state's check.
#   bench/person.sh BUILD [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: bench/person.sh BUILD [RUNS]}" && pwd)
runs=${2:-3}
scenario=$here/person.scenario
work=$(mktemp -d "${TMPDIR:-/tmp}/slatline-person.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The folders the picker walks through, the same for both hosts.
mkdir -p "$work/home/Documents" "$work/home/Projects/notes" "$work/home/Projects/slatline"
export HOME=$work/home
"$build/tools/slatline-screenshot" "$work/refs" "$scenario" >/dev/null
for run in $(seq "$runs"); do
    "$here/../tests/e2e/run_e2e.sh" --build "$build" --refs "$work/refs" --out "$work/out" \
        --measure "$work/figure" "$build/app/slatline-demo" "$scenario" >/dev/null 2>"$work/log" ||
        { cat "$work/log" >&2; exit 1; }
    echo "person run=$run $(cat "$work/figure") check=ok"
done
