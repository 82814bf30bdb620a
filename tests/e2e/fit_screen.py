#!/usr/bin/python3
"""Starts the real program under a stacking window manager on screens of
several sizes and scales and checks where its windows end up.

On every screen the main window's title bar and client area (menu bar and
page) lie on the screen's available area, and no other border of its frame
reaches past an edge by more than its own width. Where the page fits, the
page does not scroll, and it looks exactly as the same program draws it at
that client size with no window manager to fit it: one capture of each, made
in the same run on the same display, with the same fonts, compared. Where
the page cannot fit, it scrolls. On a large screen the window stays where the
program places it. The Big Ideas window, opened by a click on the Overview
logo once the page is scrolled to its bottom, is centred over the main window,
on the area as well, and closed by its Close button.

Usage: fit_screen.py PROGRAM
Each screen runs on a virtual X display of its own, with openbox managing the
windows and, where a case says so, a dock that keeps a strip of the screen
for itself."""
import os
import subprocess
import sys
import time

# Screen width, height, the height of a dock along the bottom edge, the scale
# the desktop runs at (a laptop's 125 % or 150 %), and whether the page must
# scroll there.
CASES = [
    (1366, 768, 0, 1.0, False),
    (1366, 768, 40, 1.0, True),
    (1280, 800, 0, 1.0, False),
    (1024, 768, 0, 1.0, False),
    (1920, 1080, 0, 1.0, False),
    (1366, 768, 0, 1.25, True),
    (1920, 1080, 66, 1.5, True),
]

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from png_rgb import encode_png, rgb_of_bgrx  # noqa: E402


def outer(program):
    from wm_session import on_own_display

    failed = False
    for width, height, dock, scale, scrolls in CASES:
        name = "%dx%d%s%s" % (width, height, " with a %d-pixel dock" % dock if dock else "",
                              " at %d %%" % round(scale * 100) if scale != 1.0 else "")
        print("== %s" % name, flush=True)
        if on_own_display(__file__, width, height, os.path.abspath(program), width, height, dock, scale,
                          "1" if scrolls else "0"):
            print("FAILED: %s" % name, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


def unmanaged_capture(program, client, pointer):
    """The main window's pixels as the program draws it on this display with
    no window manager, its client area given the rectangle `client`, the
    keyboard focus and the pointer where they were for the managed one."""
    from Xlib import X, display
    from wm_session import MAIN_TITLE, wait_for
    from xwindows import find_window

    d = display.Display()
    logs = open(os.devnull, "w")
    proc = subprocess.Popen([program], stdout=logs, stderr=logs, cwd="/")
    try:
        win = wait_for("the unmanaged main window", lambda: find_window(d, MAIN_TITLE))
        x, y, w, h = client
        win.configure(x=x, y=y, width=w, height=h)
        d.flush()

        def placed():
            g = win.get_geometry()
            return (g.x, g.y, g.width, g.height) == tuple(client)
        wait_for("the unmanaged window at %r" % (client,), placed, 10)
        win.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        subprocess.check_call(["xdotool", "mousemove", str(int(pointer[0])), str(int(pointer[1]))])
        time.sleep(1.0)  # drawn at that size, active, and nothing left to do
        return win.get_image(0, 0, w, h, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        proc.terminate()
        proc.wait(10)


def differing_pixels(a, b):
    return sum(1 for i in range(0, min(len(a), len(b)), 4) if a[i:i + 3] != b[i:i + 3]) + abs(len(a) - len(b)) // 4


def inner(program, width, height, dock, scale, must_scroll):
    from wm_session import BIG_IDEAS_TITLE, MAIN_TITLE, Session, finish, wait_for

    s = Session(program, width, height, dock, scale)
    problems, managed = [], None
    try:
        main = s.window(MAIN_TITLE)
        frame, client = s.settled(main)
        print("main window frame at %d,%d size %dx%d; client at %d,%d size %dx%d" % (frame + client), flush=True)
        problems += s.off_area("main window", frame, client)
        if (width, height, scale) == (1920, 1080, 1.0):
            # A large screen keeps the placement as computed: the frame at
            # (448, 182), the content at its design height.
            if frame[:2] != (448, 182):
                problems.append("main window moved on a large screen: frame at %d,%d" % frame[:2])
            if client[3] < 756 + 10:
                problems.append("main window shortened on a large screen")

        # The wheel over the page's ground left of the panel scrolls the page
        # to its bottom where it scrolls at all, and changes nothing where it
        # fits. Each capture is made with the pointer resting on the title
        # bar, away from anything that shows a tip.
        k = scale
        rest, ground = (client[0] + 200, client[1] - 5), (client[0] + 10 * k, client[1] + 150 * k)

        def capture():
            s.pointer_to(*rest)
            time.sleep(1.0)
            return s.pixels(main)
        before = capture()
        s.wheel_down(*ground)
        scrolled = capture() != before
        if scrolled != must_scroll:
            problems.append("the page %s" % ("scrolls where it fits" if scrolled else "does not scroll"))
        if not must_scroll:
            managed = (client, rest, before)

        # The Overview page shows its logo 40 pixels from the page's right
        # edge and 38 from its bottom, 150 x 55 large; a vertical scroll bar
        # may stand at the right. A click on it opens the Big Ideas window.
        s.click(client[0] + client[2] - 120 * k, client[1] + client[3] - 70 * k)
        big = s.window(BIG_IDEAS_TITLE)
        big_frame, big_client = s.settled(big)
        print("Big Ideas frame at %d,%d size %dx%d" % big_frame, flush=True)
        problems += s.off_area("Big Ideas window", big_frame, big_client)
        ax, ay, aw, ah = s.area
        if big_frame[0] > ax and big_frame[0] + big_frame[2] < ax + aw:
            # At a fractional scale sizes and places round to the program's
            # own pixels, a few of the screen's.
            main_centre = frame[0] + frame[2] / 2
            big_centre = big_frame[0] + big_frame[2] / 2
            if abs(big_centre - main_centre) > (1 if k == 1.0 else 4 * k):
                problems.append("Big Ideas window not centred across the main window")
        if (width, height, scale) == (1920, 1080, 1.0):
            main_middle, big_middle = frame[1] + frame[3] / 2, big_frame[1] + big_frame[3] / 2
            if abs(big_middle - main_middle) > 1:
                problems.append("Big Ideas window not centred over the main window")

        # Its Close button is 80 x 20, 20 pixels from the page's right edge and
        # 16 from its bottom: scrolled to, then clicked, it closes the window.
        s.wheel_down(big_client[0] + 10 * k, big_client[1] + 150 * k)
        s.click(big_client[0] + big_client[2] - 68 * k, big_client[1] + big_client[3] - 34 * k)
        try:
            wait_for("Big Ideas to close", lambda: not s.shown(BIG_IDEAS_TITLE), 5)
        except SystemExit:
            problems.append("the Big Ideas window's Close button could not be reached")
    finally:
        s.close()

    if managed:
        # Fitted to the screen, the page is what the program draws at that
        # size anyway: at the foot of the menu bar, whole, every control where
        # the layout puts it, no scroll bar.
        client, pointer, pixels = managed
        alone = unmanaged_capture(program, client, pointer)
        differ = differing_pixels(pixels, alone)
        if differ:
            folder = os.environ.get("TMPDIR", "/tmp")
            for name, picture in (("fitted", pixels), ("unmanaged", alone)):
                with open(os.path.join(folder, "main_window_%s.png" % name), "wb") as f:
                    f.write(encode_png(client[2], client[3], rgb_of_bgrx(picture)))
            problems.append("the fitted main window differs from the program's own drawing at %dx%d: %d pixels"
                            % (client[2], client[3], differ))
    finish(problems)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]),
              sys.argv[7] == "1")
    else:
        outer(sys.argv[1])
