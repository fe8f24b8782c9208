#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only the packages that are
# missing), then configures and builds into the given folder.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
# SLATLINE_JOBS sets how many compilers run at once (default: one per core);
# SLATLINE_BUILD_TARGETS builds only the targets it names.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true

packages=(build-essential clang-14 libclang-rt-14-dev clang-format-14 cmake ninja-build pkg-config git
          libpixman-1-dev libfreetype-dev libfontconfig-dev libpng-dev libharfbuzz-dev libfribidi-dev libicu-dev
          fonts-dejavu-core fonts-droid-fallback fonts-lohit-deva fonts-tlwg-garuda-ttf fonts-noto-color-emoji
          libsdl2-dev libx11-dev libxext-dev libxfixes-dev libglib2.0-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb x11-xkb-utils xdotool imagemagick x11-utils openbox time valgrind hyperfine python3
          libsystemd-dev dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    # sudo drops the caller's environment, so the front end is set on its far side.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "setup: installing needs root or sudo" >&2; exit 1; }
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "${SLATLINE_JOBS:-$(nproc)}" ${SLATLINE_BUILD_TARGETS:+--target $SLATLINE_BUILD_TARGETS}
