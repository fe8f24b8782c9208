# Shared by the end-to-end scripts (sourced, not run): a private X server,
# or a compositor nested on one, the program under test on it, finding,
# settling and capturing its window, and cleaning up exactly the processes
# started here, by their ids.

e2e_lib_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_xvfb_pid=""
e2e_weston_pid=""
e2e_cursor_pid=""
e2e_program_pid=""
e2e_window_manager_pid=""
e2e_display=""
# The X display the program shows its windows on, when it is not DISPLAY
# (Xwayland's under the compositor); input and pictures go through DISPLAY.
e2e_program_display=""
# The compositor's socket when the program is a Wayland client.
e2e_wayland_display=""
e2e_runtime=""

# The runs compare the real window with the headless host's picture at the
# scale E2E_SCALE names (a whole number, default 1): a desktop's scale in the
# environment would scale only one of the two. Weston's screen is 1024x768
# times it, in the screen's pixels.
e2e_scale=${E2E_SCALE:-1}
unset SLATLINE_SCALE GDK_SCALE QT_SCALE_FACTOR
[ "$e2e_scale" = 1 ] || export SLATLINE_SCALE=$e2e_scale
e2e_screen_width=$((1024 * e2e_scale))
e2e_screen_height=$((768 * e2e_scale))

e2e_say() { echo "e2e: $*" >&2; }

# Milliseconds on the wall clock.
e2e_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# Stops what this script started; installed as the EXIT trap.
e2e_cleanup() {
    local pid
    for pid in "$e2e_program_pid" "$e2e_cursor_pid" "$e2e_window_manager_pid" "$e2e_weston_pid" "$e2e_xvfb_pid"; do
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
    e2e_cursor_pid=""
    e2e_weston_pid=""
    e2e_xvfb_pid=""
    [ -z "$e2e_runtime" ] || rm -rf "$e2e_runtime"
    e2e_runtime=""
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
# and exports DISPLAY. The screen is 1024x768 (or $1) at the depth
# E2E_DEPTH names (default 24). The server never resets: by default it
# resets whenever its last client leaves (the probe below, xdotool), and a
# program connecting during a reset is refused.
e2e_start_xvfb() {
    local n size=${1:-1024x768}
    for n in $(seq 91 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${size}x${E2E_DEPTH:-24}" -nolisten tcp -noreset >/dev/null 2>&1 &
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
                xdotool mousemove $((${size%x*} - 1)) $((${size#*x} - 1))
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

# Polls file $1 for up to 10 s for a line matching the extended regular
# expression $2 and prints the line's first captured group.
e2e_wait_for_line() {
    local line
    for _ in $(seq 1000); do
        line=$(grep -E -m 1 "$2" "$1" 2>/dev/null || true)
        [ -n "$line" ] && { [[ $line =~ $2 ]] && echo "${BASH_REMATCH[1]}"; return 0; }
        sleep 0.01
    done
    return 1
}

# Starts the desktop that E2E_DESKTOP names: "x" (the default), a bare
# private X server; "xwayland", a Wayland compositor (Weston) nested on one,
# with the program on the compositor's Xwayland; "wayland", the same
# compositor with the program as its own Wayland client.
e2e_start_desktop() {
    case ${E2E_DESKTOP:-x} in
        x) e2e_start_xvfb ;;
        xwayland | wayland) e2e_start_weston "$E2E_DESKTOP" ;;
        *) e2e_say "unknown desktop E2E_DESKTOP=$E2E_DESKTOP"; return 1 ;;
    esac
}

# Weston ($1: "xwayland" with its X server for X programs, or "wayland") in
# a 1024x768 window (times E2E_SCALE, at which Weston scales its outputs) at
# the top-left corner of a private X server one pixel wider and higher: the pointer waits outside the compositor's window and
# enters it at the first move, which Weston places exactly (it follows the
# moves after that as relative steps). With Xwayland, that X server is
# e2e_program_display, and the pointer is hidden over X windows there, so
# that the compositor's screen shows their pixels alone.
e2e_start_weston() {
    local window number xwayland=()
    [ "$1" = xwayland ] && xwayland=(--xwayland)
    e2e_start_xvfb "$((e2e_screen_width + 1))x$((e2e_screen_height + 1))" || return 1
    e2e_runtime=$(mktemp -d "${TMPDIR:-/tmp}/slatline-e2e-weston.XXXXXX")
    XDG_RUNTIME_DIR=$e2e_runtime weston --config="$e2e_lib_folder/weston/weston.ini" --backend=x11-backend.so \
        --use-pixman "${xwayland[@]}" --socket=wayland-e2e --width=1024 --height=768 --scale="$e2e_scale" \
        >"$e2e_runtime/weston.log" 2>&1 &
    e2e_weston_pid=$!
    # Weston's window takes the keyboard of the X server it is nested on.
    for _ in $(seq 1000); do
        window=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.01
    done
    [ -n "$window" ] || { e2e_say "no window of Weston after 10 s: $(tail -n 5 "$e2e_runtime/weston.log")"; return 1; }
    xdotool windowfocus "$window"
    # The shell draws its background (weston.ini's colour) a moment after the
    # compositor starts. Until its window takes input, the compositor misses
    # the pointer's parking and draws its pointer at its own first place, the
    # top-left corner: the pointer is parked again until that corner shows
    # the background.
    for _ in $(seq 1000); do
        e2e_park_pointer
        [ "$(import -window root png:- 2>/dev/null | convert - -format '%[hex:p{0,0}]' info: 2>/dev/null)" = 3A6EA5 ] &&
            break
        sleep 0.01
    done
    if [ "$1" = wayland ]; then
        e2e_wayland_display=wayland-e2e
        return 0
    fi
    number=$(e2e_wait_for_line "$e2e_runtime/weston.log" 'xserver listening on display :([0-9]+)') ||
        { e2e_say "Weston started no Xwayland: $(tail -n 5 "$e2e_runtime/weston.log")"; return 1; }
    e2e_program_display=":$number"
    DISPLAY=$e2e_program_display python3 "$e2e_lib_folder/weston/hide_cursor.py" >"$e2e_runtime/cursor.log" 2>&1 &
    e2e_cursor_pid=$!
    e2e_wait_for_line "$e2e_runtime/cursor.log" '^(hidden)$' >/dev/null ||
        { e2e_say "Xwayland did not answer: $(cat "$e2e_runtime/cursor.log")"; return 1; }
}

# Puts Weston's pointer in the bottom-right corner of its screen, over no
# window, and takes the pointer out of Weston's window: Weston goes on
# drawing its pointer where it was last, which the corner keeps off the
# program's windows.
e2e_park_pointer() {
    xdotool mousemove $((e2e_screen_width - 1)) $((e2e_screen_height - 1)) \
        mousemove "$e2e_screen_width" "$e2e_screen_height"
}

# Runs a command on the X display the program shows its windows on.
e2e_on_program_display() { DISPLAY=${e2e_program_display:-$DISPLAY} "$@"; }

# Starts the program (all arguments) with its output in $1, a log file.
e2e_start_program() {
    local log=$1
    shift
    if [ -n "$e2e_wayland_display" ]; then
        SLATLINE_STEADY_CARET=1 XDG_RUNTIME_DIR=$e2e_runtime WAYLAND_DISPLAY=$e2e_wayland_display \
            env -u DISPLAY "$@" >"$log" 2>&1 &
    else
        SLATLINE_STEADY_CARET=1 DISPLAY=${e2e_program_display:-$DISPLAY} "$@" >"$log" 2>&1 &
    fi
    e2e_program_pid=$!
}

# A Wayland client's windows are known to the compositor alone: the program's
# first window is where the compositor's screen differs from its plain
# background, leaving out the bottom-right corner where the pointer rests.
# Prints "wayland:X:Y:WIDTH:HEIGHT", or nothing while no window shows.
e2e_find_wayland_window() {
    local geometry
    local w=$e2e_screen_width h=$e2e_screen_height corner=$((40 * e2e_scale))
    geometry=$(import -window root png:- 2>/dev/null | convert - -crop "${w}x${h}+0+0" +repage -fill '#3a6ea5' \
        -draw "rectangle $((w - corner)),$((h - corner)) $((w - 1)),$((h - 1))" -format '%@' info: 2>/dev/null ||
        true)
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    [ "${BASH_REMATCH[1]}" -gt 1 ] && [ "${BASH_REMATCH[2]}" -gt 1 ] || return 0
    echo "wayland:${BASH_REMATCH[3]}:${BASH_REMATCH[4]}:${BASH_REMATCH[1]}:${BASH_REMATCH[2]}"
}

e2e_program_running() { [ -n "$e2e_program_pid" ] && kill -0 "$e2e_program_pid" 2>/dev/null; }

# Starts the demo of build $1 on the desktop E2E_DESKTOP names, its log in
# $2, and waits until its first window has settled; sets `window` to it.
# The caller traps e2e_cleanup.
e2e_start_demo() {
    local build=$1 log=$2
    e2e_start_desktop || exit 2
    e2e_start_program "$log" "$build/app/slatline-demo"
    window=$(e2e_find_window) || { cat "$log" >&2; exit 1; }
    e2e_settle "$window" "$(dirname "$log")/start.png" || true
}

# Prints the program's first visible top-level window, polling for up to 10 s.
e2e_find_window() {
    local window
    for _ in $(seq 1000); do
        e2e_program_running || { e2e_say "the program ended before showing a window"; return 1; }
        if [ -n "$e2e_wayland_display" ]; then
            window=$(e2e_find_wayland_window)
        else
            window=$(e2e_on_program_display xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null |
                head -n 1 || true)
        fi
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.01
    done
    e2e_say "no window of the program after 10 s"
    return 1
}

# Prints "X Y WIDTH HEIGHT" of a window on the screen. The X server's own
# absolute place: xdotool adds a reparenting window manager's offset twice.
e2e_geometry() {
    if [[ $1 == wayland:* ]]; then
        local fields
        IFS=: read -r -a fields <<<"$1"
        echo "${fields[1]} ${fields[2]} ${fields[3]} ${fields[4]}"
        return 0
    fi
    e2e_on_program_display xwininfo -id "$1" |
        awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
             /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Captures the screen area of window $1 into $2, with whatever lies on top of
# it (tool tips), as the screen shows it.
e2e_capture() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# What a compositor's window manager for X programs draws itself around the
# program's framed windows (Weston's shadow around the folder picker), in
# the shot of window $1: ImageMagick rectangles from its corner, one a line,
# each a strip of a frame outside the window it holds. Nothing on a bare X
# server, whose windows have no frames.
e2e_compositor_strips() {
    local x y w h id parent fx fy fw fh wx wy ww wh
    [ -n "$e2e_program_display" ] || return 0
    read -r x y w h < <(e2e_geometry "$1")
    for id in $(e2e_on_program_display xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null); do
        parent=$(e2e_on_program_display xwininfo -children -id "$id" |
            awk '/^ *Root window id:/ { root = $4 } /^ *Parent window id:/ { if ($4 != root) print $4 }')
        [ -n "$parent" ] || continue
        read -r fx fy fw fh < <(e2e_geometry "$parent")
        read -r wx wy ww wh < <(e2e_geometry "$id")
        fx=$((fx - x)) fy=$((fy - y)) wx=$((wx - x)) wy=$((wy - y))
        echo "rectangle $fx,$fy $((fx + fw - 1)),$((wy - 1))"
        echo "rectangle $fx,$((wy + wh)) $((fx + fw - 1)),$((fy + fh - 1))"
        echo "rectangle $fx,$wy $((wx - 1)),$((wy + wh - 1))"
        echo "rectangle $((wx + ww)),$wy $((fx + fw - 1)),$((wy + wh - 1))"
    done
}

# Copies picture $1 to $2 with the strips $3 (e2e_compositor_strips) painted
# over in one colour.
e2e_paint_strips() {
    if [ -z "$3" ]; then
        cp "$1" "$2"
        return
    fi
    local draw=()
    while read -r strip; do draw+=(-draw "$strip"); done <<<"$3"
    convert "$1" -fill '#ff00ff' "${draw[@]}" "$2"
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
