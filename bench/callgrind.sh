#!/usr/bin/env bash
# Counts the instructions of each timed phase of a workload under callgrind:
# the workload turns collection on for each phase's body only and dumps each
# phase on its own, so phase k of the result line is dump k.
#
#   bench/callgrind.sh BUILD-DIR [--host=headless|sdl] WORKLOAD [ROWS]
#
# Prints the workload's own result line, then one line per phase:
#   phase NAME instructions TOTAL per-operation PER-OP
# W1 is the whole process: its start up to the first frame, and the end,
# started as tests/e2e/desktop_user.sh starts it: the usual start, with the
# Compose table cached, then ("first-start") the start that made the cache.
set -euo pipefail

build=${1:?usage: bench/callgrind.sh BUILD-DIR [--host=...] WORKLOAD [ROWS]}
shift
program=$build/bench/slatline-workload
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

workload=""
for argument in "$@"; do
    case $argument in W*) workload=$argument ;; esac
done

if [ "$workload" = "W1" ]; then
    source "$(dirname "$0")/../tests/e2e/desktop_user.sh"
    desktop_user_prepare "$build/bench/slatline-workload"
    trap 'rm -rf "$out" "$work"' EXIT
    # Prints the instructions of one whole run.
    count() {
        "${as_desktop_user[@]}" valgrind --tool=callgrind --callgrind-out-file="$HOME/cg" "$work/program" "$@" \
            >"$out/line" 2>"$out/log" || { cat "$out/line" "$out/log" >&2; exit 1; }
        awk '/^(summary|totals):/ { print $2; exit }' "$HOME/cg"
    }
    first=$(count "$@")  # No cache yet: the X library parses the Compose table and keeps it.
    usual=$(count "$@")
    cat "$out/line"
    echo "phase whole-process instructions $usual per-operation $usual"
    echo "phase first-start instructions $first per-operation $first"
    exit 0
fi

valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" "$program" "$@" >"$out/line" 2>"$out/log" ||
    { cat "$out/line" "$out/log" >&2; exit 1; }
cat "$out/line"
# The phases as the line names them: NAME=WALLms/OPERATIONS.
read -r -a fields <"$out/line"
index=0
for field in "${fields[@]}"; do
    [[ $field =~ ^([A-Za-z0-9-]+)=[0-9.]+ms/([0-9]+)$ ]] || continue
    index=$((index + 1))
    name=${BASH_REMATCH[1]}
    operations=${BASH_REMATCH[2]}
    total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out/cg.$index")
    echo "phase $name instructions $total per-operation $((total / operations))"
done
