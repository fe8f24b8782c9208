#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the repository differs from what
# clang-format makes of it with the repository's .clang-format.
# Usage: scripts/check-format.sh (run scripts/setup.sh first on a fresh machine).
set -euo pipefail

cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format) || {
    echo "check-format: clang-format is missing; scripts/setup.sh installs it" >&2
    exit 1
}
unformatted=()
while IFS= read -r -d '' file; do
    "$format" --dry-run -Werror "$file" 2>/dev/null || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#unformatted[@]})); then
    echo "check-format: not formatted (clang-format -i fixes them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: every C++ file is formatted"
