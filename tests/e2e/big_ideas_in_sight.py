#!/usr/bin/python3
"""A click on a tab's logo brings the Big Ideas window before the user,
wherever the window manager had taken it out of sight without closing it.

Big Ideas is opened from the Overview logo, then taken out of sight in turn:
- minimised, as its title bar's button does (WM_CHANGE_STATE iconic);
- maximised, then minimised;
- by "show desktop": Big Ideas and the main window minimised, then the main
  window brought back from the task bar;
- sent to the second desktop, the user staying on the first;
- left behind on the first desktop, the main window taken along to the
  second one with the user;
- rolled up to its title bar;
- left open behind the main window.
After each, a click on the logo must leave Big Ideas mapped, in WM_STATE's
normal state, neither hidden nor rolled up, on the user's desktop and above
the main window (as the server stacks their frames), the user on the desktop
he was on and the main window still shown. A minimised window comes back with
the frame it had, a maximised one maximised. Last, with Big Ideas in front
beside the main window, a click on the logo moves nothing.

Usage: big_ideas_in_sight.py PROGRAM [WINDOW_MANAGER ...]
With no window manager named, runs the cases CI runs: every one under
openbox, the two desktop ones under fluxbox, the minimised one under icewm. With
some named, runs every case under each. Each window manager gets a virtual X
display of its own."""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# Wide enough to put Big Ideas beside the main window, clear of its logo.
WIDTH, HEIGHT = 2560, 1440
MAXIMISED = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")
ALL_CASES = ("minimised", "maximised_then_minimised", "show_desktop", "other_desktop", "user_moved", "rolled_up",
             "behind", "in_front")
CI_CASES = {"openbox": ALL_CASES, "fluxbox": ("other_desktop", "user_moved"), "icewm": ("minimised",)}
ALL_DESKTOPS = 0xFFFFFFFF


def outer(program, wms):
    from wm_session import on_own_display

    runs = [(wm, ALL_CASES) for wm in wms] if wms else list(CI_CASES.items())
    failed = False
    for wm, cases in runs:
        print("== under %s" % wm, flush=True)
        if on_own_display(__file__, WIDTH, HEIGHT, os.path.abspath(program), wm, ",".join(cases)):
            print("FAILED under %s" % wm, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


class Sight:
    """What the window manager says of the two windows and the desktops."""

    def __init__(self, s, main, big):
        self.s, self.main, self.big = s, main, big

    def current_desktop(self):
        return (self.s.cardinals(self.s.root, "_NET_CURRENT_DESKTOP") or [None])[0]

    def desktop_of(self, win):
        return (self.s.cardinals(win, "_NET_WM_DESKTOP") or [None])[0]

    def states(self, win):
        prop = win.get_full_property(self.s.atom("_NET_WM_STATE"), self.s.atom("ATOM"))
        return set(prop.value) if prop else set()

    def wm_state(self, win):
        prop = win.get_full_property(self.s.atom("WM_STATE"), self.s.atom("WM_STATE"))
        return prop.value[0] if prop and len(prop.value) else None

    def mapped(self, win):
        from Xlib import X
        return win.get_attributes().map_state == X.IsViewable

    def stacked_above_main(self):
        """Whether Big Ideas is above the main window as the server stacks
        their frames, which is what the user sees: fluxbox leaves
        _NET_CLIENT_LIST_STACKING as it was when it raises a window."""
        def frame(win):
            tree = win.query_tree()
            while tree.parent.id != self.s.root.id:
                win = tree.parent
                tree = win.query_tree()
            return win.id
        order = [w.id for w in self.s.root.query_tree().children]
        return order.index(frame(self.big)) > order.index(frame(self.main))

    def on_desktop(self, win, desktop):
        on = self.desktop_of(win)
        return on is None or desktop is None or on in (desktop, ALL_DESKTOPS)

    def out_of_sight(self, desktop):
        """What keeps Big Ideas from the user; nothing once it is before him."""
        s, big = self.s, self.big
        why = []
        if not self.mapped(big):
            why.append("not mapped")
        if self.wm_state(big) != 1:  # NormalState
            why.append("WM_STATE %r" % self.wm_state(big))
        for name in ("_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SHADED"):
            if s.atom(name) in self.states(big):
                why.append(name[14:].lower())
        if not self.on_desktop(big, desktop):
            why.append("on desktop %r, the user on %r" % (self.desktop_of(big), desktop))
        if not self.stacked_above_main():
            why.append("below the main window")
        return why


def logo(s, main):
    """Where the Overview tab's logo is on the screen."""
    _, c = s.settled(main, 0.3)
    return c[0] + c[2] - 120, c[1] + c[3] - 70


def take_out_of_sight(s, sight, case):
    """Takes Big Ideas out of the user's sight as `case` says; the user's
    desktop afterwards."""
    from wm_session import wait_for

    main, big = sight.main, sight.big
    if case in ("minimised", "maximised_then_minimised"):
        s.minimise(big)
        wait_for("Big Ideas minimised", lambda: not sight.mapped(big), 5)
    elif case == "show_desktop":
        s.minimise(big)
        s.minimise(main)
        wait_for("both windows minimised", lambda: not sight.mapped(big) and not sight.mapped(main), 5)
        s.activate(main)
        wait_for("the main window back", lambda: sight.mapped(main), 5)
    elif case == "other_desktop":
        s.send_to_desktop(big, 1)
        wait_for("Big Ideas on the second desktop", lambda: sight.desktop_of(big) == 1 and not sight.mapped(big), 5)
    elif case == "user_moved":
        s.send_to_desktop(main, 1)
        wait_for("the main window on the second desktop", lambda: sight.desktop_of(main) == 1, 5)
        s.switch_desktop(1)
        wait_for("the user on the second desktop", lambda: sight.current_desktop() == 1 and sight.mapped(main), 5)
        s.activate(main)
    elif case == "rolled_up":
        s.wm_state(big, True, "_NET_WM_STATE_SHADED")
        wait_for("Big Ideas rolled up", lambda: s.atom("_NET_WM_STATE_SHADED") in sight.states(big), 5)
    elif case == "behind":
        s.activate(main)
        s.raise_to_top(main)
        wait_for("the main window above Big Ideas", lambda: sight.out_of_sight(sight.current_desktop()), 5)
    time.sleep(1)
    return sight.current_desktop()


def bring_back_by_hand(s, sight):
    """Where the program failed to, the user finds Big Ideas and brings it
    back, so that the next case starts from a window in sight; the user and
    the main window go back to the first desktop."""
    main, big = sight.main, sight.big
    for win in (main, big):
        if sight.desktop_of(win) not in (None, 0, ALL_DESKTOPS):
            s.send_to_desktop(win, 0)
    s.switch_desktop(0)
    s.wm_state(big, False, "_NET_WM_STATE_SHADED")
    s.activate(main)
    s.activate(big)
    time.sleep(1)


def one_case(s, sight, case):
    """Takes Big Ideas out of sight as `case` says, clicks the logo, and
    tells what went wrong."""
    main, big = sight.main, sight.big
    if case == "in_front":
        # Beside the main window, clear of its logo.
        main_frame, _ = s.settled(main, 0.5)
        s.move_frame(big, main_frame[0] + main_frame[2] + 10, 0)
    elif case == "maximised_then_minimised":
        s.wm_state(big, True, *MAXIMISED)
    before, _ = s.settled(big, 0.5)
    main_before, _ = s.settled(main, 0.5)
    desktop = take_out_of_sight(s, sight, case)
    s.click(*logo(s, main))
    deadline = time.time() + 5
    while sight.out_of_sight(desktop) and time.time() < deadline:
        time.sleep(0.05)
    after, _ = s.settled(big, 0.5)
    why = sight.out_of_sight(desktop)
    print("%s: %s; frame before %r, after %r" % (case.replace("_", " "), "; ".join(why) or "shown", before, after),
          flush=True)
    problems = ["%s: Big Ideas %s" % (case, w) for w in why]
    if sight.current_desktop() != desktop:
        problems.append("%s: the user went from desktop %r to %r" % (case, desktop, sight.current_desktop()))
    if not sight.mapped(main) or not sight.on_desktop(main, desktop):
        problems.append("%s: the main window is out of sight" % case)
    if case in ("minimised", "show_desktop", "maximised_then_minimised", "in_front") and after != before:
        problems.append("%s: Big Ideas came back at %r, it was at %r" % (case, after, before))
    if case == "maximised_then_minimised":
        if not {s.atom(m) for m in MAXIMISED} <= sight.states(big):
            problems.append("maximised then minimised: Big Ideas came back not maximised")
        s.wm_state(big, False, *MAXIMISED)
    if case == "in_front" and s.settled(main, 0.3)[0] != main_before:
        problems.append("in front: the main window moved")
    if why or case == "user_moved":
        bring_back_by_hand(s, sight)
    return problems


def inner(program, wm, cases):
    from wm_session import BIG_IDEAS_TITLE, MAIN_TITLE, Session, finish

    s = Session(program, WIDTH, HEIGHT, wm=wm)
    problems = []
    try:
        main = s.window(MAIN_TITLE)
        s.settled(main)
        s.move_frame(main, 0, 0)
        s.settled(main)
        s.click(*logo(s, main))
        big = s.window(BIG_IDEAS_TITLE)
        s.settled(big)
        sight = Sight(s, main, big)
        for case in cases:
            problems += one_case(s, sight, case)
    finally:
        s.close()
    finish(problems)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2], sys.argv[3], sys.argv[4].split(","))
    else:
        outer(sys.argv[1], sys.argv[2:])
