#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the unit and behaviour tests,
# the end-to-end run of the demo in a real window under a virtual display.
# With --sanitize the build and the unit tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer instead. Warnings are errors in either build, and
# either build keeps the counts the tests read (SLATLINE_TEST_COUNTERS).
# Usage: scripts/test.sh [--sanitize] [--compiler gcc|clang]
#   --compiler picks GCC (the default, build/) or clang 14 (build-clang/);
#   with --sanitize the folders are build-sanitize/ and build-sanitize-clang/.
#   SLATLINE_JOBS as for scripts/setup.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
compiler=gcc
while (($#)); do
    case $1 in
        --sanitize) sanitize=1 ;;
        --compiler) compiler=${2:?--compiler needs gcc or clang}; shift ;;
        *) echo "usage: scripts/test.sh [--sanitize] [--compiler gcc|clang]" >&2; exit 2 ;;
    esac
    shift
done

build=$root/build
cmake_args=(-DSLATLINE_WERROR=ON -DSLATLINE_TEST_COUNTERS=ON)
ctest_args=(--output-on-failure --parallel "${SLATLINE_JOBS:-$(nproc)}")
if ((sanitize)); then
    build+=-sanitize
    cmake_args+=(-DSLATLINE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest_args+=(-LE e2e)
fi
case $compiler in
    gcc) ;;
    clang) build+=-clang; cmake_args+=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14) ;;
    *) echo "test: unknown compiler $compiler (gcc or clang)" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" "$build" "${cmake_args[@]}"
ctest --test-dir "$build" "${ctest_args[@]}"
