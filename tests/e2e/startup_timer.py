#!/usr/bin/env python3
"""Times how long Windows programs take under Wine from the start of their
process to the mapping of their main window on the X display.

The programs are started in turn, in many rounds (the order flips every
round, so neither always runs right after the other), each one killed again
once its window is mapped. The X server is watched through libX11 for the
map notification of a top-level window with the program's caption. Prints
median, quartiles and range for each program and the ratio of the medians to
the first one's, the yardstick.

    startup_timer.py [--rounds N] [--warm-up N] NAME=EXE=CAPTION...

Needs DISPLAY and WINEPREFIX set, and a running (persistent) wineserver for
warm starts.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
START_TIMEOUT_S = 30


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class MapWatcher:
    """Map notifications of the root window's children, with their names."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("startup_timer: cannot open the X display %r" % os.environ.get("DISPLAY"))
        self.x.XSelectInput(self.display, self.x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.display)
        self.fd = self.x.XConnectionNumber(self.display)

    def name_of(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return None
        return name.value.decode(errors="replace")  # left to the X library: a few bytes per round

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))

    def wait_for_map(self, caption, deadline):
        """Time at which a window with this caption was mapped, or None."""
        event = XEvent()
        while True:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY:
                    seen = time.monotonic()
                    if self.name_of(event.xmap.window) == caption:
                        return seen
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def start_once(watcher, exe, caption):
    """Milliseconds from the start of the process to its window's mapping."""
    watcher.drain()
    started = time.monotonic()
    process = subprocess.Popen(["wine", exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapped = watcher.wait_for_map(caption, started + START_TIMEOUT_S)
    process.send_signal(signal.SIGKILL)
    process.wait()
    if mapped is None:
        sys.exit("startup_timer: no window %r of %s was mapped within %d s" % (caption, exe, START_TIMEOUT_S))
    return (mapped - started) * 1000.0


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=60)
    parser.add_argument("--warm-up", type=int, default=3, help="rounds run first and not counted")
    parser.add_argument("programs", nargs="+", metavar="NAME=EXE=CAPTION",
                        help="the first one is the yardstick")
    args = parser.parse_args()
    programs = [tuple(spec.split("=", 2)) for spec in args.programs]
    if any(len(p) != 3 for p in programs) or args.rounds < 2:
        parser.error("each program is NAME=EXE=CAPTION, and at least 2 rounds are needed")

    watcher = MapWatcher()
    times = {name: [] for name, _, _ in programs}
    for round_number in range(args.warm_up + args.rounds):
        order = programs if round_number % 2 == 0 else programs[::-1]
        for name, exe, caption in order:
            elapsed = start_once(watcher, exe, caption)
            if round_number >= args.warm_up:
                times[name].append(elapsed)

    yardstick = statistics.median(times[programs[0][0]])
    print("| program | rounds | median ms | quartiles ms | range ms | median / %s |" % programs[0][0])
    print("|---|---:|---:|---:|---:|---:|")
    for name, _, _ in programs:
        values = times[name]
        median = statistics.median(values)
        low, high = quartiles(values)
        print("| %s | %d | %.1f | %.1f to %.1f | %.1f to %.1f | %.3f |"
              % (name, len(values), median, low, high, min(values), max(values), median / yardstick))
    return 0


if __name__ == "__main__":
    sys.exit(main())
