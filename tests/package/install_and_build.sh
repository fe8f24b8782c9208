#!/usr/bin/env bash
# Installs the build into a temporary prefix, then builds the folder list
# example against that prefix alone (a copy of examples/ outside the tree),
# once through find_package and once through pkg-config, and runs each build
# on the headless host: it must read, extend and save a file of folders.
# Last, a program with an object of each of the control's classes links
# against every installed library and runs (the outside project's program).
# Usage: install_and_build.sh BUILD_DIR SOURCE_DIR CXX_COMPILER
set -euo pipefail

build=$1 source=$2 cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cp -r "$source/examples" "$work/examples"
# Every source of the example but the two that hold a main.
window_sources=()
for window_source in "$work"/examples/folder_list/*.cpp; do
    case $(basename "$window_source") in
        headless_run.cpp | folder_list_app.cpp) ;;
        *) window_sources+=("$window_source") ;;
    esac
done

fail() { echo "install_and_build: $*" >&2; exit 1; }

# Runs one build of the headless run on a file of one folder and checks that
# the file then holds that folder and the one added.
check_run() {
    local program=$1 rows=$work/rows.txt
    mkdir -p "$work/added"
    printf '%s\n' "$work/examples" > "$rows"
    "$program" "$rows" "$work/added" || fail "$program did not save"
    [ "$(cat "$rows")" = "$(printf '%s\n%s' "$work/examples" "$work/added")" ] ||
        fail "$program saved: $(cat "$rows")"
}

cmake -S "$work/examples" -B "$work/cmake-build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-build" --parallel 2 >/dev/null
check_run "$work/cmake-build/folder_list/folder-list-headless"

pc_dir=$(dirname "$(find "$prefix" -name slatline.pc)")
for module in slatline-headless slatline-sdl; do
    [ -f "$pc_dir/$module.pc" ] || fail "no pkg-config module $module"
done
export PKG_CONFIG_PATH=$pc_dir
version=$(pkg-config --modversion slatline)
grep -q "kVersionText = \"$version\"" "$prefix/include/slatline/slatline_version.h" ||
    fail "pkg-config's version $version is not the headers' version"
# The flags carry the language level; the compiler's own default is older.
read -r -a flags <<<"$(pkg-config --cflags --libs slatline)"
read -r -a headless_flags <<<"$(pkg-config --cflags --libs slatline-headless)"
read -r -a sdl_flags <<<"$(pkg-config --cflags --libs slatline-sdl)"
mkdir "$work/objects"
for window_source in "${window_sources[@]}"; do
    "$cxx" -c "$window_source" "${flags[@]}" -o "$work/objects/$(basename "$window_source" .cpp).o"
done
"$cxx" "$work/examples/folder_list/headless_run.cpp" "$work"/objects/*.o "${headless_flags[@]}" -o "$work/pkg-config-run"
check_run "$work/pkg-config-run"
# The program itself, whose main is the platform's, links too.
"$cxx" "$work/examples/folder_list/folder_list_app.cpp" "$work"/objects/*.o "${sdl_flags[@]}" \
      -o "$work/pkg-config-folder-list"

"$cxx" "$source/tests/package/outside/rows_check.cpp" "${headless_flags[@]}" -o "$work/every-library"
"$work/every-library" >/dev/null || fail "a program using every library did not run"
