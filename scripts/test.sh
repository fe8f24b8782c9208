#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the unit and behaviour tests,
# the end-to-end run of the demo in a real window under a virtual display.
# With --sanitize the build and the unit tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer instead.
# Usage: scripts/test.sh [--sanitize]; SLATLINE_JOBS as for scripts/setup.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--sanitize" ]; then
    build=$root/build-sanitize
    "$root/scripts/setup.sh" "$build" -DSLATLINE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$build" --output-on-failure --parallel "${SLATLINE_JOBS:-$(nproc)}" -LE e2e
else
    build=$root/build
    "$root/scripts/setup.sh" "$build"
    ctest --test-dir "$build" --output-on-failure --parallel "${SLATLINE_JOBS:-$(nproc)}"
fi
