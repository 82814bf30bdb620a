#!/usr/bin/python3
"""Starts the real program under a stacking window manager on screens of
several sizes and scales and checks where its windows' frames (title bar and
borders included) end up: the main window's whole frame on the screen's
available area, or on a large screen exactly where the program places it
and with the pixels it always had; and the Big Ideas window, opened by a click
on the Overview logo once the page is scrolled to its bottom, centred over the
main window, on the area as well, and closed by its Close button.

Usage: fit_screen.py PROGRAM [--save-reference]
Each screen runs on a virtual X display of its own, with openbox managing the
windows and, where a case says so, a dock that keeps a strip of the screen
for itself. --save-reference saves the large screen's main window as the
picture later runs are compared with."""
import os
import subprocess
import sys

# Screen width, height, the height of a dock along the bottom edge, and the
# scale the desktop runs at (a laptop's 125 % or 150 %).
CASES = [
    (1366, 768, 0, 1.0),
    (1366, 768, 40, 1.0),
    (1280, 800, 0, 1.0),
    (1024, 768, 0, 1.0),
    (1920, 1080, 0, 1.0),
    (1366, 768, 0, 1.25),
    (1920, 1080, 66, 1.5),
]

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from png_rgb import decode_png, encode_png, rgb_of_bgrx  # noqa: E402
REFERENCE = os.path.join(HERE, "main_window_1920x1080.png")


def outer(program, save):
    failed = False
    for width, height, dock, scale in CASES:
        if save and (width, height, dock, scale) != (1920, 1080, 0, 1.0):
            continue
        name = "%dx%d%s%s" % (width, height, " with a %d-pixel dock" % dock if dock else "",
                              " at %d %%" % round(scale * 100) if scale != 1.0 else "")
        print("== %s" % name, flush=True)
        rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (width, height),
                              sys.executable, os.path.abspath(__file__), "--inner", os.path.abspath(program),
                              str(width), str(height), str(dock), str(scale), "save" if save else "check"])
        if rc != 0:
            print("FAILED: %s" % name, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


def save_png(path, width, height, bgrx):
    with open(path, "wb") as f:
        f.write(encode_png(width, height, rgb_of_bgrx(bgrx)))


def same_as_reference(width, height, bgrx):
    """How many pixels differ from the saved picture, or a reason."""
    with open(REFERENCE, "rb") as f:
        ref_w, ref_h, ref = decode_png(f.read())
    if (ref_w, ref_h) != (width, height):
        return "size %dx%d, the picture's %dx%d" % (width, height, ref_w, ref_h)
    rgb = rgb_of_bgrx(bgrx)
    return sum(1 for i in range(0, len(rgb), 3) if rgb[i:i + 3] != ref[i:i + 3])


def inner(program, width, height, dock, scale, mode):
    from wm_session import BIG_IDEAS_TITLE, MAIN_TITLE, Session, wait_for

    s = Session(program, width, height, dock, scale)
    try:
        main = s.window(MAIN_TITLE)
        frame, client = s.settled(main)
        print("main window frame at %d,%d size %dx%d; client %dx%d" % (frame + client[2:]), flush=True)
        problems = s.off_area("main window", frame)
        if (width, height, scale) == (1920, 1080, 1.0):
            # A large screen keeps the placement as computed: the frame at
            # (448, 182), the content at its design height, the pixels as
            # they always were.
            if frame[:2] != (448, 182):
                problems.append("main window moved on a large screen: frame at %d,%d" % frame[:2])
            if client[3] < 756 + 10:
                problems.append("main window shortened on a large screen")
            w, h, pixels = s.pixels(main)
            if mode == "save":
                save_png(REFERENCE, w, h, pixels)
                print("saved %s" % REFERENCE)
                return
            differ = same_as_reference(w, h, pixels)
            if differ:
                save_png(os.path.join(os.environ.get("TMPDIR", "/tmp"), "main_window_seen.png"), w, h, pixels)
                problems.append("main window differs from %s: %s pixels" % (os.path.basename(REFERENCE), differ))

        # Scrolled to its bottom (if it scrolls at all) with the wheel over the
        # page's ground left of the panel, the Overview page shows its logo,
        # 40 pixels from the page's right edge and 38 from its bottom, 150 x 55
        # large; a vertical scroll bar may stand at the right. A click on it
        # opens the Big Ideas window.
        k = scale
        s.wheel_down(client[0] + 10 * k, client[1] + 150 * k)
        s.click(client[0] + client[2] - 120 * k, client[1] + client[3] - 70 * k)
        big = s.window(BIG_IDEAS_TITLE)
        big_frame, big_client = s.settled(big)
        print("Big Ideas frame at %d,%d size %dx%d" % big_frame, flush=True)
        problems += s.off_area("Big Ideas window", big_frame)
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

        for p in problems:
            print(p, flush=True)
        sys.exit(1 if problems else 0)
    finally:
        s.close()


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]), sys.argv[7])
    else:
        outer(sys.argv[1], "--save-reference" in sys.argv[2:])
