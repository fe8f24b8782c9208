#!/usr/bin/env bash
# W1 from outside: the whole process, from its start to the demo's first
# frame presented and its end, on the SDL host of the display in DISPLAY.
# With hyperfine installed it does the timing; otherwise RUNS plain runs give
# the wall time's median and spread (fastest, quartiles, slowest) in
# milliseconds. Each timed run is followed by one under /usr/bin/time, not
# timed, which reads the peak resident set (the largest is printed): starting
# /usr/bin/time itself takes a few milliseconds. The machine's load average
# before the runs is printed too: on a shared machine the wall time follows it.
#
#   bench/start.sh BUILD-DIR [RUNS]
set -euo pipefail

build=${1:?usage: bench/start.sh BUILD-DIR [RUNS]}
runs=${2:-20}
program=$build/bench/slatline-workload

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs "$runs" "$program --host=sdl W1"
fi
load=$(cut -d' ' -f1 /proc/loadavg)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$runs"); do
    start=${EPOCHREALTIME/[.,]/}
    "$program" --host=sdl W1 >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    /usr/bin/time -f "%M" -o "$out.rss" "$program" --host=sdl W1 >/dev/null
    echo "$((end - start)) $(cat "$out.rss")" >>"$out"
done
rm -f "$out.rss"
sort -n "$out" | awk -v load="$load" '{ wall[NR] = $1 / 1000; if ($2 > rss) rss = $2 }
    END { printf "W1 runs=%d median_wall_ms=%.1f min_wall_ms=%.1f q1_wall_ms=%.1f q3_wall_ms=%.1f max_wall_ms=%.1f peak_rss_mib=%.1f load=%s\n",
                 NR, wall[int((NR + 1) / 2)], wall[1], wall[int((NR + 3) / 4)], wall[int((3 * NR + 1) / 4)], wall[NR], rss / 1024, load }'
