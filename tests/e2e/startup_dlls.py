#!/usr/bin/env python3
"""Checks with Wine's loaddll trace that the calculator loads no DLL at
start-up that the plain dialog (its window template without its code, same
manifest) does not load, and that it does not load shell32.dll. Unlike a
list of the modules loaded at one moment, the trace also shows a DLL that
was loaded and freed again.

Each program is started once with WINEDEBUG=+pid,+loaddll, left running
until a while after its window was mapped (some DLLs come with the first
paint), then killed. Prints one PASS or FAIL line per check and ends with
"N passed, N failed".

    startup_dlls.py --plain EXE --calc EXE --work DIR

Needs DISPLAY and WINEPREFIX set.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

from startup_timer import MapWatcher

START_TIMEOUT_S = 30
SETTLE_S = 2.0
LOADED = re.compile(r'^([0-9a-f]+):[0-9a-f]+:trace:loaddll:\S+ Loaded L"([^"]+)"')


def traced_start(watcher, exe, caption, trace_path):
    """The DLL file names (lower case) that the program's process loaded up
    to a while after its window was mapped, or None without a window."""
    environment = dict(os.environ, WINEDEBUG="+pid,+loaddll")
    watcher.drain()
    with open(trace_path, "wb") as trace:
        process = subprocess.Popen(["wine", exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=trace, env=environment)
        mapped = watcher.wait_for_map(caption, time.monotonic() + START_TIMEOUT_S)
        if mapped is not None:
            time.sleep(SETTLE_S)
        process.send_signal(signal.SIGKILL)
        process.wait()
    if mapped is None:
        return None
    loads = []
    with open(trace_path, encoding="utf-8", errors="replace") as trace:
        for line in trace:
            match = LOADED.match(line)
            if match:
                loads.append((match.group(1), match.group(2).replace("\\\\", "\\").split("\\")[-1].lower()))
    # The program's own process is the one that loaded its file; services
    # that Wine starts on the side trace under other process ids.
    exe_name = os.path.basename(exe).lower()
    pids = {pid for pid, name in loads if name == exe_name}
    return sorted({name for pid, name in loads if pid in pids and not name.endswith(".exe")})


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--plain", required=True, help="plain-dialog.exe")
    parser.add_argument("--calc", required=True, help="sorvane-calc.exe")
    parser.add_argument("--work", required=True, help="directory for the traces")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    watcher = MapWatcher()
    passed = failed = 0

    def check(what, ok, seen):
        nonlocal passed, failed
        if ok:
            passed += 1
            print("PASS %s" % what)
        else:
            failed += 1
            print("FAIL %s\n     %s" % (what, seen))

    plain = traced_start(watcher, args.plain, "Plain dialog", os.path.join(args.work, "plain-dialog.trace"))
    calc = traced_start(watcher, args.calc, "Sorvane/calc 1.1", os.path.join(args.work, "sorvane-calc.trace"))
    check("the plain dialog starts and its loads are traced", bool(plain), "no window or no trace")
    check("the calculator starts and its loads are traced", bool(calc), "no window or no trace")
    if plain and calc:
        extra = [name for name in calc if name not in plain]
        check("the loaddll trace shows no DLL loaded at start-up by the calculator but not by the plain dialog",
              not extra, "only the calculator loads %s; the plain dialog loads %s" % (" ".join(extra), " ".join(plain)))
        check("the loaddll trace shows no shell32.dll at the calculator's start-up", "shell32.dll" not in calc,
              "loaded: %s" % " ".join(calc))
        print("     the calculator's DLLs at start-up (%d): %s" % (len(calc), " ".join(calc)))
    print("startup DLLs: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
