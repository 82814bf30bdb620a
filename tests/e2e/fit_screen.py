#!/usr/bin/python3
"""Starts the real program under a stacking window manager on screens of
several sizes and checks where its windows' frames (title bar and borders
included) end up: the main window's whole frame on the screen's available
area, or on a large screen exactly where the program places it; and the Big
Ideas window, opened by a click on the Overview logo, centred over the main
window and on the area as well.

Usage: fit_screen.py PROGRAM
Each screen runs on a virtual X display of its own, with openbox managing the
windows and, where a case says so, a dock that keeps a strip of the screen
for itself."""
import os
import subprocess
import sys
import time

MAIN_TITLE = "Quillmoor: Ventaris"
BIG_IDEAS_TITLE = "Big Ideas"

# Screen width, height, the height of a dock along the bottom edge.
CASES = [
    (1366, 768, 0),
    (1366, 768, 40),
    (1280, 800, 0),
    (1024, 768, 0),
    (1920, 1080, 0),
]


def outer(program):
    failed = False
    for width, height, dock in CASES:
        name = "%dx%d%s" % (width, height, " with a %d-pixel dock" % dock if dock else "")
        print("== %s" % name, flush=True)
        rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (width, height),
                              sys.executable, os.path.abspath(__file__), "--inner", os.path.abspath(program),
                              str(width), str(height), str(dock)])
        if rc != 0:
            print("FAILED: %s" % name, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


def inner(program, width, height, dock):
    from Xlib import X, Xatom, display
    from xwindows import find_window

    d = display.Display()
    root = d.screen().root
    atom = d.intern_atom

    def wait_for(what, test, seconds=20):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = test()
            if value:
                return value
            time.sleep(0.05)
        sys.exit("timed out waiting for %s" % what)

    def cardinals(win, name):
        prop = win.get_full_property(atom(name), Xatom.CARDINAL)
        return list(prop.value) if prop else None

    def settled_frame(win):
        """The frame rectangle (x, y, w, h) once the window manager has framed
        the window and it has stopped moving."""
        last, steady_since = None, time.time()
        deadline = time.time() + 20
        while time.time() < deadline:
            extents = cardinals(win, "_NET_FRAME_EXTENTS")
            g = win.get_geometry()
            pos = root.translate_coords(win, 0, 0)
            if extents:
                left, right, top, bottom = extents
                now = (pos.x - left, pos.y - top, g.width + left + right, g.height + top + bottom)
                if now != last:
                    last, steady_since = now, time.time()
                elif time.time() - steady_since > 1.0:
                    return now, (pos.x, pos.y, g.width, g.height)
            time.sleep(0.05)
        sys.exit("the window never settled in a frame")

    logs = open(os.devnull, "w")
    wm = subprocess.Popen(["openbox"], stdout=logs, stderr=logs)
    program_proc = None
    try:
        wait_for("the window manager",
                 lambda: root.get_full_property(atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType))
        time.sleep(1)  # it names itself before it has taken the screen over
        area = (0, 0, width, height)
        if dock:
            strip = root.create_window(0, height - dock, width, dock, 0, X.CopyFromParent)
            strip.set_wm_name("dock")
            strip.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
            strip.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, dock])
            strip.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                                  [0, 0, 0, dock, 0, 0, 0, 0, 0, 0, 0, width - 1])
            strip.map()
            d.flush()
            area = (0, 0, width, height - dock)
            wait_for("the dock's strip %r" % (area,), lambda: (cardinals(root, "_NET_WORKAREA") or [])[:4] == list(area))

        program_proc = subprocess.Popen([program], stdout=logs, stderr=logs, cwd="/")
        main = wait_for("the main window", lambda: find_window(d, MAIN_TITLE))
        frame, client = settled_frame(main)
        print("main window frame at %d,%d size %dx%d; client %dx%d" % (frame + client[2:]), flush=True)
        ax, ay, aw, ah = area
        problems = []

        def check_on_area(what, f):
            x, y, w, h = f
            if y < ay:
                problems.append("%s: title bar above the area" % what)
            if x < ax:
                problems.append("%s: left edge off the area" % what)
            if w <= aw and x + w > ax + aw:
                problems.append("%s: right edge past the area" % what)
            if h <= ah and y + h > ay + ah:
                problems.append("%s: bottom %d past the area's %d" % (what, y + h, ay + ah))

        check_on_area("main window", frame)
        menu_and_content = client[3]
        if width == 1920:
            # A large screen keeps the placement as computed: the frame at
            # (448, 182), the content at its design height.
            if frame[:2] != (448, 182):
                problems.append("main window moved on a large screen: frame at %d,%d" % frame[:2])
            if menu_and_content < 756 + 10:
                problems.append("main window shortened on a large screen")
        if frame[3] > ah:
            # Taller than the area even at its minimum: the title bar on top.
            if frame[1] != ay:
                problems.append("main window too tall for the area, but not at its top")

        # The Overview logo sits 93 pixels above the client area's bottom, 834
        # from its left; a click on it opens the Big Ideas window.
        subprocess.check_call(["xdotool", "mousemove", str(client[0] + 834 + 75),
                               str(client[1] + client[3] - 93 + 27), "click", "1"])
        big = wait_for("the Big Ideas window", lambda: find_window(d, BIG_IDEAS_TITLE))
        big_frame, big_client = settled_frame(big)
        print("Big Ideas frame at %d,%d size %dx%d" % big_frame, flush=True)
        check_on_area("Big Ideas window", big_frame)
        main_centre = (frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
        big_centre = (big_frame[0] + big_frame[2] / 2, big_frame[1] + big_frame[3] / 2)
        # Centred across the main window; and where nothing had to be fitted,
        # down it as well.
        if abs(big_centre[0] - main_centre[0]) > 1:
            problems.append("Big Ideas window not centred across the main window")
        if width == 1920 and abs(big_centre[1] - main_centre[1]) > 1:
            problems.append("Big Ideas window not centred over the main window")
        for p in problems:
            print(p, flush=True)
        sys.exit(1 if problems else 0)
    finally:
        if program_proc:
            program_proc.terminate()
            program_proc.wait(10)
        wm.terminate()
        wm.wait(10)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        outer(sys.argv[1])
