# Shared by the end-to-end scripts (sourced, not run): a private X server,
# the program under test on it, finding, settling and capturing its window,
# and cleaning up exactly the processes started here, by their ids.

e2e_xvfb_pid=""
e2e_program_pid=""
e2e_window_manager_pid=""
e2e_display=""

e2e_say() { echo "e2e: $*" >&2; }

# Milliseconds on the wall clock.
e2e_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# Stops what this script started; installed as the EXIT trap.
e2e_cleanup() {
    local pid
    for pid in "$e2e_program_pid" "$e2e_window_manager_pid" "$e2e_xvfb_pid"; do
        [ -n "$pid" ] || continue
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null || true
            for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
            kill -KILL "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    e2e_program_pid=""
    e2e_window_manager_pid=""
    e2e_xvfb_pid=""
}

# Starts the window manager E2E_WINDOW_MANAGER names (none when it is empty)
# on the display and waits until it has taken the screen over.
e2e_start_window_manager() {
    [ -n "${E2E_WINDOW_MANAGER:-}" ] || return 0
    command -v "$E2E_WINDOW_MANAGER" >/dev/null || { e2e_say "no window manager $E2E_WINDOW_MANAGER"; return 1; }
    "$E2E_WINDOW_MANAGER" >/dev/null 2>&1 &
    e2e_window_manager_pid=$!
    for _ in $(seq 500); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$e2e_window_manager_pid" 2>/dev/null || break
        sleep 0.01
    done
    e2e_say "the window manager $E2E_WINDOW_MANAGER did not take the screen over"
    return 1
}

# Starts Xvfb on the first free display from :91 and waits until it answers,
# then the window manager E2E_WINDOW_MANAGER names, if any; sets e2e_display
# and exports DISPLAY. The screen is 1024x768 at the depth
# E2E_DEPTH names (default 24). The server never resets: by default it
# resets whenever its last client leaves (the probe below, xdotool), and a
# program connecting during a reset is refused.
e2e_start_xvfb() {
    local n
    for n in $(seq 91 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "1024x768x${E2E_DEPTH:-24}" -nolisten tcp -noreset >/dev/null 2>&1 &
        e2e_xvfb_pid=$!
        for _ in $(seq 500); do
            if ! kill -0 "$e2e_xvfb_pid" 2>/dev/null; then break; fi  # Lost a race for :n.
            # The lock names the server that won the display, ours or another run's.
            if [ -S "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$e2e_xvfb_pid" ] &&
                xdpyinfo -display ":$n" >/dev/null 2>&1; then
                e2e_display=":$n"
                export DISPLAY=$e2e_display
                unset WAYLAND_DISPLAY
                # The pointer waits in the bottom-right corner, over no window.
                xdotool mousemove 1023 767
                e2e_start_window_manager
                return
            fi
            sleep 0.01
        done
        wait "$e2e_xvfb_pid" 2>/dev/null || true
        e2e_xvfb_pid=""
    done
    e2e_say "cannot start Xvfb on any display from :91 to :130"
    return 1
}

# Starts the program (all arguments) with its output in $1, a log file.
e2e_start_program() {
    local log=$1
    shift
    SLATLINE_STEADY_CARET=1 "$@" >"$log" 2>&1 &
    e2e_program_pid=$!
}

e2e_program_running() { [ -n "$e2e_program_pid" ] && kill -0 "$e2e_program_pid" 2>/dev/null; }

# Prints the program's first visible top-level window, polling for up to 10 s.
e2e_find_window() {
    local window
    for _ in $(seq 1000); do
        e2e_program_running || { e2e_say "the program ended before showing a window"; return 1; }
        window=$(xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null | head -n 1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.01
    done
    e2e_say "no window of the program after 10 s"
    return 1
}

# Prints "X Y WIDTH HEIGHT" of a window on the screen.
e2e_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Captures the screen area of window $1 into $2, with whatever lies on top of
# it (tool tips), as the screen shows it.
e2e_capture() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# The number of differing pixels of two pictures ("" when they cannot be
# compared, as when their sizes differ).
e2e_difference() {
    local count
    count=$(compare -metric AE "$1" "$2" "${3:-null:}" 2>&1 >/dev/null) || true
    [[ $count =~ ^[0-9]+$ ]] && echo "$count"
}

# Waits until two captures of window $1, 30 ms apart, are the same (at most
# 5 s); leaves the last one in $2.
e2e_settle() {
    local previous="$2.previous.png" deadline=$(($(e2e_now_ms) + 5000))
    e2e_capture "$1" "$previous"
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        sleep 0.03
        e2e_capture "$1" "$2"
        [ "$(e2e_difference "$previous" "$2")" = "0" ] && { rm -f "$previous"; return 0; }
        mv "$2" "$previous"
    done
    mv "$previous" "$2"
    e2e_say "window $1 kept changing for 5 s"
    return 1
}
