#!/usr/bin/env bash
# W1 from outside: the whole process, from its start to the demo's first
# frame presented and its end, on the SDL host of the display in DISPLAY,
# started as a desktop user starts it. Two sets of RUNS runs:
#   - "cached": the usual start, with the X library's parsed Compose table in
#     the user's cache from the start before;
#   - "first": a start with no such cache, as the first one of a day is (the
#     X library makes the cache anew when it is a day old).
# The program runs as tests/e2e/desktop_user.sh starts it.
#
# With hyperfine installed it does the timing too; otherwise plain runs give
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

source "$(dirname "$0")/../tests/e2e/desktop_user.sh"
desktop_user_prepare "$build/bench/slatline-workload"
trap 'rm -rf "$work"' EXIT
w1=("${as_desktop_user[@]}" "$work/program" --host=sdl W1)

# Times the runs; with "first" each starts without the Compose cache.
measure() {
    local start=$1 times=$work/times
    : >"$times"
    if command -v hyperfine >/dev/null; then
        local prepare=true
        [ "$start" = first ] && prepare="rm -rf $compose_cache"
        hyperfine --warmup 3 --runs "$runs" --prepare "$prepare" "${w1[*]}"
    fi
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    for _ in $(seq "$runs"); do
        [ "$start" = first ] && rm -rf "$compose_cache"
        local begin=${EPOCHREALTIME/[.,]/}
        "${w1[@]}" >/dev/null
        local end=${EPOCHREALTIME/[.,]/}
        /usr/bin/time -f "%M" -o "$work/rss" "${w1[@]}" >/dev/null
        echo "$((end - begin)) $(cat "$work/rss")" >>"$times"
    done
    sort -n "$times" | awk -v start="$start" -v load="$load" '{ wall[NR] = $1 / 1000; if ($2 > rss) rss = $2 }
        END { printf "W1 start=%s runs=%d median_wall_ms=%.1f min_wall_ms=%.1f q1_wall_ms=%.1f q3_wall_ms=%.1f max_wall_ms=%.1f peak_rss_mib=%.1f load=%s\n",
                     start, NR, wall[int((NR + 1) / 2)], wall[1], wall[int((NR + 3) / 4)], wall[int((3 * NR + 1) / 4)], wall[NR], rss / 1024, load }'
}

"${w1[@]}" >/dev/null  # Makes the cache the first set starts with.
measure cached
measure first
