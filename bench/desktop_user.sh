# Sourced by the scripts that run W1: the program starts as a desktop user
# starts it, with a private home of the script's, so that the X library may
# keep its parsed Compose table in that user's cache. Run as root, it starts
# as the user nobody, through setpriv (about 1 ms of each run): the X
# library keeps no Compose cache for root.
#
#   desktop_user_prepare BUILD-DIR
# sets `work` (a folder the caller removes), `compose_cache` and `as_desktop_user`
# (the command that starts the program: "${as_desktop_user[@]}" ARGS...), and
# exports HOME.
desktop_user_prepare() {
    work=$(mktemp -d)
    chmod 755 "$work"
    cp "$1/bench/slatline-workload" "$work/program"
    mkdir -m 700 "$work/home"
    as_desktop_user=()
    if [ "$(id -u)" = 0 ]; then
        chown "$(id -u nobody):$(id -g nobody)" "$work/home"
        as_desktop_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    fi
    export HOME=$work/home
    unset XDG_CACHE_HOME XCOMPOSECACHE
    compose_cache=$HOME/.cache/slatline/compose
}
