#!/usr/bin/env bash
# The Compose table's cache on a real display. A start by an ordinary user
# leaves the parsed table in that user's cache, private to them, and the next
# start runs on it without writing it again; a user who set XCOMPOSECACHE
# gets no folder of ours. The program starts as desktop_user.sh starts it.
#   compose_cache.sh WORKLOAD-PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
source "$here/desktop_user.sh"
program=${1:?usage: compose_cache.sh WORKLOAD-PROGRAM}

desktop_user_prepare "$program"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
other_home=$(desktop_user_home other-home)
e2e_start_xvfb || exit 2

# Starts W1 with HOME=$1 and the environment assignments that follow.
start() {
    local home=$1
    shift
    "${as_desktop_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" LC_ALL=C.UTF-8 "$@" "$work/program" --host=sdl W1 \
        >/dev/null
}
fail() {
    e2e_say "compose cache: $*"
    exit 1
}
# Prints "MODE NAME" of each entry of a folder.
entries() { find "$1" -mindepth 1 -printf '%m %f\n'; }

start "$HOME" || fail "the first start failed"
[ "$(stat -c %a "$compose_cache")" = 700 ] || fail "the folder is not private: $(stat -c %a "$compose_cache")"
first=$(entries "$compose_cache")
[ "$(echo "$first" | wc -l)" = 1 ] && [ "${first%% *}" = 600 ] || fail "not one private table: $first"
table=$compose_cache/${first#* }
stamp=$(stat -c '%i %Y.%y' "$table")

start "$HOME" || fail "the start with the table cached failed"
[ "$(entries "$compose_cache")" = "$first" ] && [ "$(stat -c '%i %Y.%y' "$table")" = "$stamp" ] ||
    fail "the second start wrote the table again"

start "$other_home" XCOMPOSECACHE= || fail "the start with XCOMPOSECACHE set failed"
[ ! -e "$other_home/.cache" ] || fail "a folder was made although XCOMPOSECACHE was set"
