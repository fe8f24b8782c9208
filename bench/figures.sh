#!/usr/bin/env bash
# Every figure of bench/README.md: each workload under callgrind (its timed
# phases counted), then RUNS plain runs of it for the median wall time of
# each phase. HOST is headless, or sdl on the display in DISPLAY.
#
#   bench/figures.sh BUILD-DIR [HOST] [RUNS]
set -euo pipefail

build=${1:?usage: bench/figures.sh BUILD-DIR [HOST] [RUNS]}
host=${2:-headless}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)

for workload in "W2 1000" "W2 10000" "W2 100000" "W3 10000" "W3 100000" "W4 10000" "W4 100000" "W5" "W6"; do
    # shellcheck disable=SC2086 # The workload's words are its arguments.
    "$here/callgrind.sh" "$build" --host="$host" $workload | sed 1d | sed "s/^/$workload: /"
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086
        "$build/bench/slatline-workload" --host="$host" $workload
    done | awk -v name="$workload" '
        { for (i = 1; i <= NF; ++i) if (split($i, kv, "=") == 2 && kv[2] ~ /ms\//) {
              split(kv[2], t, "ms/"); key = kv[1]; ops[key] = t[2]; n[key]++; wall[key, n[key]] = t[1] } }
        END { for (key in n) {
                  m = n[key]; for (i = 1; i <= m; ++i) v[i] = wall[key, i]
                  for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (v[j] < v[i]) { x = v[i]; v[i] = v[j]; v[j] = x }
                  printf "%s: wall %s median_ms %.3f per_op_us %.2f runs %d\n", name, key, v[int((m + 1) / 2)],
                         1000 * v[int((m + 1) / 2)] / ops[key], m } }'
done
