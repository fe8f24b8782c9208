#!/usr/bin/env bash
# W7 on the SDL host and its Qt 5 peer (bench/peers/qt_tip.py, when
# python3-pyqt5 is installed), taken in turns on one private X server, so
# that the machine's load falls on both alike.
#   tests/e2e/on_xvfb.sh bench/tips.sh BUILD [ROUNDS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/tips.sh BUILD [ROUNDS]}
rounds=${2:-3}
for _ in $(seq "$rounds"); do
    "$build/bench/slatline-workload" --host=sdl W7 40
    if /usr/bin/python3 -c "import PyQt5" 2>/dev/null; then
        /usr/bin/python3 "$here/peers/qt_tip.py" 40 2>/dev/null
    fi
done
