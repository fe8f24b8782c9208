#!/usr/bin/env bash
# Builds the tiny project in tests/package/outside, which takes Slatline in one
# way, and runs its program: it must create the control and find its rows.
#   subdirectory  the source tree through add_subdirectory
#   fetchcontent  the source tree through FetchContent
#   shared        the tree built with shared libraries (its demo and examples
#                 linked to them) and installed; the project finds the
#                 package, and a pkg-config build of the same program links
#                 the same libraries
# Only the program's own target is built, unoptimised, which keeps it short.
# Usage: outside_project.sh MODE SOURCE_DIR C_COMPILER CXX_COMPILER
set -euo pipefail

mode=$1 source=$2 cc=$3 cxx=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "outside_project $mode: $*" >&2; exit 1; }
# The outside project is C++ alone; Slatline's own build uses the C compiler too.
compilers=(-G Ninja -DCMAKE_CXX_COMPILER="$cxx")
slatline_compilers=("${compilers[@]}" -DCMAKE_C_COMPILER="$cc")
expected=$(printf '%s\n' /usr/lib /usr /tmp)

# Configures and builds the outside project, then runs its program.
build_outside() {
    cmake -S "$source/tests/package/outside" -B "$work/outside" "${compilers[@]}" "$@" >"$work/configure.log" ||
        { cat "$work/configure.log"; fail "the outside project did not configure"; }
    cmake --build "$work/outside" --target rows-check --parallel 2 >"$work/build.log" ||
        { cat "$work/build.log"; fail "the outside project did not build"; }
    [ "$("$work/outside/rows-check")" = "$expected" ] || fail "the control's rows are not as moved"
}

case $mode in
    subdirectory | fetchcontent)
        build_outside -DCMAKE_C_COMPILER="$cc" -DSLATLINE_TAKEN_BY="$mode" -DSLATLINE_SOURCE="$source"
        # A subproject leaves out its tests, so GoogleTest is not asked for.
        grep -q '^SLATLINE_BUILD_TESTS:BOOL=OFF$' "$work/outside/CMakeCache.txt" ||
            fail "Slatline's tests are built inside another project"
        ;;
    shared)
        # With the demo and the examples, which link what programs use.
        cmake -S "$source" -B "$work/slatline" "${slatline_compilers[@]}" -DBUILD_SHARED_LIBS=ON -DSLATLINE_WERROR=ON \
              >"$work/configure.log" ||
            { cat "$work/configure.log"; fail "the shared build did not configure"; }
        cmake --build "$work/slatline" --parallel 2 >"$work/build.log" ||
            { cat "$work/build.log"; fail "the shared build did not build"; }
        cmake --install "$work/slatline" --prefix "$work/prefix" >/dev/null
        build_outside -DCMAKE_PREFIX_PATH="$work/prefix"
        needed=$(readelf -d "$work/outside/rows-check")
        grep -q 'NEEDED.*\[libslatline_listctrl\.so\.1\]' <<<"$needed" || fail "not linked to libslatline_listctrl.so.1"
        soname=$(readelf -d "$work/prefix/lib/libslatline_base.so")
        grep -q 'SONAME.*\[libslatline_base\.so\.1\]' <<<"$soname" || fail "libslatline_base.so has no SONAME"
        # No installed header brings in X's or SDL's.
        ! grep -rqE '^#include <(X11/|SDL)' "$work/prefix/include" || fail "an installed header includes X or SDL"
        # The libraries export the installed headers' declarations only.
        ! nm -DC --defined-only "$work/prefix/lib/libslatline_controls.so" | grep -q 'EditModel' ||
            fail "the edit's private model is exported"

        # pkg-config's flags carry the language level (the compiler's default is older).
        export PKG_CONFIG_PATH=$work/prefix/lib/pkgconfig
        read -r -a flags <<<"$(pkg-config --cflags --libs slatline-headless)"
        "$cxx" "$source/tests/package/outside/rows_check.cpp" "${flags[@]}" -o "$work/pkg-config-rows-check"
        [ "$(LD_LIBRARY_PATH=$work/prefix/lib "$work/pkg-config-rows-check")" = "$expected" ] ||
            fail "the pkg-config build's rows are not as moved"
        # Without C++20 the headers say so in one clear error, the first.
        if "$cxx" -std=c++17 -fsyntax-only -x c++ - -I"$work/prefix/include/slatline" \
               <<<'#include "listctrl/slatline.h"' 2>"$work/cxx17.log"; then
            fail "the headers compiled as C++17"
        fi
        grep -m1 'error' "$work/cxx17.log" | grep -q 'Slatline needs C++20' ||
            { cat "$work/cxx17.log"; fail "the first error is not that C++20 is needed"; }
        ;;
    *) fail "unknown mode (subdirectory, fetchcontent or shared)" ;;
esac
