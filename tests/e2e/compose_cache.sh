#!/usr/bin/env bash
# The Compose table's cache on a real display. A start by an ordinary user
# leaves the parsed table in that user's cache, private to them, and the next
# start runs on it without writing it again; a user who set XCOMPOSECACHE
# gets no folder of ours. The X library keeps no cache for root, so as root
# the script starts the program as nobody.
#   compose_cache.sh WORKLOAD-PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
program=${1:?usage: compose_cache.sh WORKLOAD-PROGRAM}

work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/program"
mkdir -m 700 "$work/home" "$work/other-home"
run_as=()
if [ "$(id -u)" = 0 ]; then
    chown "$(id -u nobody):$(id -g nobody)" "$work/home" "$work/other-home"
    run_as=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
fi
e2e_start_xvfb || exit 2

# Starts W1 with HOME=$1 and the environment assignments that follow.
start() {
    local home=$1
    shift
    "${run_as[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" LC_ALL=C.UTF-8 "$@" "$work/program" --host=sdl W1 >/dev/null
}
fail() {
    e2e_say "compose cache: $*"
    exit 1
}
# Prints "MODE NAME" of each entry of a folder.
entries() { find "$1" -mindepth 1 -printf '%m %f\n'; }

cache=$work/home/.cache/slatline/compose
start "$work/home" || fail "the first start failed"
[ "$(stat -c %a "$cache")" = 700 ] || fail "the folder is not private: $(stat -c %a "$cache")"
first=$(entries "$cache")
[ "$(echo "$first" | wc -l)" = 1 ] && [ "${first%% *}" = 600 ] || fail "not one private table: $first"
table=$cache/${first#* }
stamp=$(stat -c '%i %Y.%y' "$table")

start "$work/home" || fail "the start with the table cached failed"
[ "$(entries "$cache")" = "$first" ] && [ "$(stat -c '%i %Y.%y' "$table")" = "$stamp" ] ||
    fail "the second start wrote the table again"

start "$work/other-home" XCOMPOSECACHE= || fail "the start with XCOMPOSECACHE set failed"
[ ! -e "$work/other-home/.cache" ] || fail "a folder was made although XCOMPOSECACHE was set"
