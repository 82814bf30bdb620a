#!/usr/bin/python3
"""Starts the program with no arguments and then with each argument list
below, on the virtual X display, and checks that every run shows the same
main window: the same place, the same size and the same pixels. The program
reads no options, so nothing on its command line may change what it shows.
Usage: same_window.py PROGRAM"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from xwindows import find_window

TITLE = "Quillmoor: Ventaris"
ARGUMENT_LISTS = [
    ["-reverse"],
    ["-platform", "foo"],
    ["-style", "windows"],
    ["-geometry", "10x10"],
    ["diagram.png"],
    ["--", "-stylesheet=x.qss", "-qwindowgeometry", "1x1+0+0", "-nograb"],
    ["x" * 100000, b"\xff\xfe\x80".decode("utf-8", "surrogateescape")],
]


def wait_for_window(d, deadline):
    """The main window, once it is on show."""
    while time.time() < deadline:
        w = find_window(d, TITLE)
        if w:
            return w
        time.sleep(0.1)
    return None


def capture(program, args):
    """Place, size and pixels of the main window of one run."""
    with tempfile.TemporaryFile() as log:
        proc = subprocess.Popen([program] + args, stdout=log, stderr=subprocess.STDOUT, cwd=tempfile.gettempdir())
        try:
            d = display.Display()
            win = wait_for_window(d, time.time() + 20)
            if win is None:
                log.seek(0)
                sys.exit("no main window with arguments %r (exit %r): %s"
                         % ([a[:40] for a in args], proc.poll(), log.read().decode(errors="replace")))
            time.sleep(1.5)  # let it paint
            g = win.get_geometry()
            pos = win.translate_coords(d.screen().root, 0, 0)
            pixels = win.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
            d.close()
            return (-pos.x, -pos.y, g.width, g.height), pixels
        finally:
            proc.terminate()
            proc.wait(10)


def main():
    program = sys.argv[1]
    place, pixels = capture(program, [])
    print("no arguments: window at %d,%d size %dx%d" % place)
    failed = False
    for args in ARGUMENT_LISTS:
        shown = " ".join(a if len(a) < 40 else a[:10] + "..." for a in args)
        other_place, other_pixels = capture(program, args)
        if other_place != place:
            print("%s: window at %d,%d size %dx%d" % ((shown,) + other_place))
            failed = True
        elif other_pixels != pixels:
            differ = sum(1 for a, b in zip(other_pixels[::4], pixels[::4]) if a != b)
            print("%s: %d pixels differ" % (shown, differ))
            failed = True
        else:
            print("%s: the same window" % shown)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
