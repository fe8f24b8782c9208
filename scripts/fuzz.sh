#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# bounded time on a working copy of its seed corpus (tests/fuzz/corpus/NAME).
# A finding fails the run; its input is left in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [target...]
# SLATLINE_JOBS as for scripts/setup.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build=$root/build-fuzz
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_bmp fuzz_utf8 fuzz_edit_model fuzz_edit_window fuzz_draw_text fuzz_scenario)
fi

CC=clang-14 CXX=clang++-14 SLATLINE_BUILD_TARGETS=fuzz-targets \
    "$root/scripts/setup.sh" "$build" -DSLATLINE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/cmake/leak_suppressions.txt:print_suppressions=0
mkdir -p "$build/findings"
failed=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    cp -r "$root/tests/fuzz/corpus/$target/." "$corpus/"
    log=$build/$target.log
    if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz: $target: $runs executions in ${seconds}s, no finding"
    else
        failed=1
        echo "fuzz: $target: FINDING (input in $build/findings/):"
        grep -E 'ERROR|SUMMARY|#[0-9]+ 0x' "$log" | head -30
    fi
done
exit $failed
