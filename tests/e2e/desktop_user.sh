# Shared by the scripts that start a program as a desktop user starts it
# (sourced, not run): with a private home of the script's, so that the X
# library may keep its parsed Compose table in that user's cache. Run as
# root, the program starts as the user nobody, through setpriv (about 1 ms):
# the X library keeps no Compose cache for root.

# Copies PROGRAM where the user may run it and makes the home; sets `work`
# (a folder the caller removes), `as_desktop_user` (the command that starts
# the program: "${as_desktop_user[@]}" "$work/program" ARGS...) and
# `compose_cache`, and exports HOME.
desktop_user_prepare() {
    work=$(mktemp -d)
    chmod 755 "$work"
    cp "$1" "$work/program"
    as_desktop_user=()
    [ "$(id -u)" = 0 ] && as_desktop_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    export HOME
    HOME=$(desktop_user_home home)
    unset XDG_CACHE_HOME XCOMPOSECACHE
    compose_cache=$HOME/.cache/slatline/compose
}

# Makes another home in `work`, private to the user; prints its path.
desktop_user_home() {
    mkdir -m 700 "$work/$1"
    [ "$(id -u)" = 0 ] && chown "$(id -u nobody):$(id -g nobody)" "$work/$1"
    echo "$work/$1"
}
