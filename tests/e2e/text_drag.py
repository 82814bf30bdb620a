#!/usr/bin/python3
"""Selected text dragged out of a text area, under a window manager: at the
release the program lets go of the pointer.

On the Global Winds tab the explanation's text is selected and dragged with
the left button, the way a mouse reports it (4 px every 8 ms):
- onto_diagram: all of it, pressed 6 px inside the area's left edge, left
  onto the diagram;
- onto_desktop: all of it, from the same place, left across the diagram
  and out of the main window onto the desktop;
- inside: its first words, down into the area, where the standard move
  applies.
After each release: no client holds the pointer (our own grab of it is
granted), no drag window is mapped, a click on the Wind tab shows that tab,
and the text is as it was, or for the drag inside the area, the same text
with the words moved.

Usage: text_drag.py PROGRAM [WINDOW_MANAGER ...]
       text_drag.py PROGRAM --random N [WINDOW_MANAGER]
The first runs the three drags under each window manager named (openbox and
icewm where none is). The second makes N random drags, each pressed on
selected text, and counts those after which the pointer stayed held. Each
window manager gets a virtual X display and an accessibility bus of its
own."""
import os
import random
import subprocess
import sys
import time

from Xlib import X, Xatom
from Xlib.ext import xtest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

WIDTH, HEIGHT = 1600, 1200
CASES = ("onto_diagram", "onto_desktop", "inside")
CI_WMS = ("openbox", "icewm")
STEP_S = 0.008
LEFT = 300  # the main window's frame, from the screen's left edge
# Selects all of the text with its first line in view.
ALL = ["ctrl+End", "ctrl+shift+Home"]


def outer(program, args):
    from wm_session import on_own_display

    if args[:1] == ["--random"]:
        runs = [(wm, ["random", args[1]]) for wm in (args[2:] or ["openbox"])]
    else:
        runs = [(wm, ["cases"]) for wm in (args or CI_WMS)]
    failed = False
    for wm, what in runs:
        print("== under %s" % wm, flush=True)
        if on_own_display(__file__, WIDTH, HEIGHT, os.path.abspath(program), wm, *what, bus=True):
            print("FAILED under %s" % wm, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


class Pointer:
    """The mouse, as the X server's test extension moves and presses it."""

    def __init__(self, d):
        self.d = d

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def button(self, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, 1)
        self.d.sync()

    def drag(self, start, step, until):
        """Presses at start, moves by step every 8 ms while until(x, y)
        holds, and lets go there."""
        x, y = start
        self.move(x, y)
        time.sleep(0.1)
        self.button(True)
        time.sleep(0.1)
        while until(x, y):
            x, y = x + step[0], y + step[1]
            time.sleep(STEP_S)
            self.move(x, y)
        time.sleep(STEP_S)
        self.button(False)

    def held_by_another(self):
        """Whether some client holds the pointer: our own grab of it is then
        refused."""
        status = self.d.screen().root.grab_pointer(False, X.ButtonPressMask, X.GrabModeAsync, X.GrabModeAsync, X.NONE, X.NONE,
                                   X.CurrentTime)
        if status == X.GrabSuccess:
            self.d.ungrab_pointer(X.CurrentTime)
            self.d.sync()
        return status == X.AlreadyGrabbed


def drag_windows(s):
    """The program's mapped drag windows: the 1 x 1 stand-ins for a drag of
    text that Qt maps beside the pointer (override-redirect, typed as a tool
    tip), as their geometries."""
    found = []
    for w in s.root.query_tree().children:
        try:
            attributes, g = w.get_attributes(), w.get_geometry()
            if attributes.map_state != X.IsViewable or not attributes.override_redirect or (g.width, g.height) != (1, 1):
                continue
            pid = w.get_full_property(s.atom("_NET_WM_PID"), Xatom.CARDINAL)
            if pid and pid.value[0] == s.program.pid:
                found.append(g)
        except Exception:  # gone while we looked
            pass
    return found


class Page:
    """The Global Winds tab as the accessibility bus shows it."""

    def __init__(self, s):
        import pyatspi
        from e2e_accessibility import accessible_window, descendants
        from wm_session import MAIN_TITLE

        self.pyatspi, self.s = pyatspi, s
        window = accessible_window(MAIN_TITLE)
        if window is None:
            sys.exit("the main window is not on the accessibility bus")
        self.nodes = lambda: list(descendants(window))
        self.tabs = {n.name: n for n in self.nodes() if n.getRole() == pyatspi.ROLE_PAGE_TAB}
        # The tab bar goes by the name of the tab it shows.
        self.tab_bar = next(n for n in self.nodes() if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
        self.show_tab("Global Winds")
        areas = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_TEXT
                 and n.getState().contains(pyatspi.STATE_SHOWING) and n.getState().contains(pyatspi.STATE_EDITABLE)]
        if len(areas) != 1:
            sys.exit("%d editable text areas on Global Winds, expected one" % len(areas))
        self.area = areas[0]

    def box(self, node):
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def click(self, node, settle=0.5):
        """Clicks the middle of what the node shows."""
        x, y, w, h = self.box(node)
        self.s.click(x + w // 2, y + h // 2)
        time.sleep(settle)

    def click_tab(self, name):
        self.click(self.tabs[name])

    def tab_shown(self, name):
        deadline = time.time() + 2
        while self.tab_bar.name != name and time.time() < deadline:
            time.sleep(0.05)
        return self.tab_bar.name == name

    def show_tab(self, name):
        self.click_tab(name)
        if not self.tab_shown(name):
            sys.exit("a click on %s did not show it" % name)

    def text(self):
        return self.area.queryText().getText(0, -1)

    def char_box(self, offset):
        """The character's box as (x, y, w, h) on the screen."""
        return tuple(self.area.queryText().getCharacterExtents(offset, self.pyatspi.DESKTOP_COORDS))

    def select(self, keys):
        """Clicks into the area and selects with keys."""
        self.click(self.area, 0.2)
        subprocess.check_call(["xdotool", "key"] + keys)
        time.sleep(0.3)

    def selection(self):
        t = self.area.queryText()
        return t.getSelection(0) if t.getNSelections() else None


def moved(before, after, start, end):
    """Whether after is before with the text from start to end moved
    elsewhere."""
    words = before[start:end]
    rest = before[:start] + before[end:]
    return after != before and any(after[i:i + len(words)] == words and after[:i] + after[i + len(words):] == rest
                                   for i in range(len(after)))


def after_release(s, page, pointer):
    """What is wrong with the pointer once a drag has been let go of; a tab
    click is tried last, and Global Winds shown again, which sets its
    explanation afresh."""
    problems = []
    if pointer.held_by_another():
        problems.append("the pointer is held")
    windows = drag_windows(s)
    if windows:
        problems.append("%d drag window(s) mapped" % len(windows))
    page.click_tab("Wind")
    if not page.tab_shown("Wind"):
        problems.append("a click on the Wind tab did not show it")
    # Where the program held the pointer, a click over the text area ends it.
    if problems:
        page.click(page.area, 0.3)
    page.show_tab("Global Winds")
    return problems


def one_case(s, page, pointer, main, case):
    """Makes the drag `case` names; what went wrong."""
    x, y, w, h = page.box(page.area)
    _, client = s.settled(main, 0.3)
    before = page.text()
    if case == "inside":
        page.select(["ctrl+Home", "ctrl+shift+Right", "ctrl+shift+Right"])
        words = page.selection()
        if not words or words[0] != 0 or words[1] < 3:
            return ["inside: the first words were not selected: %r" % (words,)]
        cx, cy, cw, ch = page.char_box(1)
        pointer.drag((cx + cw // 2, cy + ch // 2), (0, 4), lambda px, py: py < y + h // 2)
    else:
        page.select(ALL)
        _, cy, _, ch = page.char_box(0)
        start = (x + 6, cy + ch // 2)
        if case == "onto_diagram":
            pointer.drag(start, (-4, 0), lambda px, py: px > client[0] + 350)
        else:
            pointer.drag(start, (-4, 1), lambda px, py: px > client[0] - 60)
    time.sleep(0.6)
    text = page.text()
    problems = after_release(s, page, pointer)
    if case == "inside":
        if not moved(before, text, *words):
            problems.append("the words were not moved: %r" % text[:120])
    elif text != before:
        problems.append("the text changed to %r" % text[:120])
    print("%s: %s" % (case.replace("_", " "), "; ".join(problems) or
                      "pointer free / tab click answered / text %s" % ("moved" if case == "inside" else "unchanged")),
          flush=True)
    return ["%s: %s" % (case, p) for p in problems]


def random_drags(s, page, pointer, count):
    """Drags pressed on selected text, each of 2 to 8 steps of 2 to 8 px in a
    random direction, 10 to 80 ms apart; how many left the pointer held."""
    rng = random.Random(29)
    held = 0
    x = page.box(page.area)[0]
    original = page.text()
    for _ in range(count):
        page.select(ALL)
        _, cy, _, ch = page.char_box(0)
        start = (x + rng.randint(6, 40), cy + ch // 2)
        pointer.move(*start)
        time.sleep(0.1)
        pointer.button(True)
        time.sleep(0.05)
        px, py = start
        dx, dy = rng.choice((-1, 0, 1)), rng.choice((-1, 0, 1))
        if dx == dy == 0:
            dx = -1
        for _ in range(rng.randint(2, 8)):
            step = rng.randint(2, 8)
            px, py = px + dx * step, py + dy * step
            time.sleep(rng.choice((0.01, 0.03, 0.05, 0.08)))
            pointer.move(px, py)
        time.sleep(0.01)
        pointer.button(False)
        time.sleep(0.4)
        if pointer.held_by_another() or drag_windows(s):
            held += 1
            page.click(page.area, 0.3)
        if page.text() != original:
            # Dropped inside the area: the standard move; start again.
            subprocess.check_call(["xdotool", "key", "ctrl+z"])
            time.sleep(0.2)
    print("random drags: %d of %d left the pointer held" % (held, count), flush=True)
    return ["%d of %d random drags left the pointer held" % (held, count)] if held else []


def inner(program, wm, what, count=None):
    from wm_session import MAIN_TITLE, Session, finish

    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    s = Session(program, WIDTH, HEIGHT, wm=wm)
    problems = []
    try:
        main = s.window(MAIN_TITLE)
        s.settled(main)
        # Room on the desktop to the left of the window.
        s.move_frame(main, LEFT, 40)
        s.settled(main)
        pointer = Pointer(s.d)
        page = Page(s)
        if what == "random":
            problems += random_drags(s, page, pointer, int(count))
        else:
            for case in CASES:
                problems += one_case(s, page, pointer, main, case)
    finally:
        s.close()
    finish(problems)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
    else:
        outer(sys.argv[1], sys.argv[2:])
