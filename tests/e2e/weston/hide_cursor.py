# Hides the pointer over every window of the X server in DISPLAY for as long
# as it runs (an X client's request ends with its connection), so that a
# compositor's screen shows the program's pixels alone. Prints "hidden" once
# the server has taken the request.
import ctypes
import ctypes.util
import signal

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xfixes.XFixesHideCursor.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    raise SystemExit("hide_cursor: cannot open the display")
xfixes.XFixesHideCursor(display, x11.XDefaultRootWindow(display))
x11.XSync(display, 0)
print("hidden", flush=True)
signal.pause()
