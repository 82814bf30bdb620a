#!/usr/bin/python3
"""What a user and the window manager do to the program's windows once they
are on a 1366 x 768 screen, and that the program leaves the result alone:
the Big Ideas window, closed, the main window dragged partly off the screen,
opened again, lands wholly on the screen; maximised and restored five times,
shaded and unshaded, the main window's frame comes back exactly as it was;
and a theme with a taller title bar, taken while both windows are
shown, resizes neither of them.

Usage: window_moves.py PROGRAM (runs itself under a virtual X display)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1366, 768


def inner(program):
    from wm_session import BIG_IDEAS_TITLE, MAIN_TITLE, Session, finish, wait_for

    s = Session(program, WIDTH, HEIGHT)
    problems = []
    try:
        main = s.window(MAIN_TITLE)
        frame, client = s.settled(main)
        print("main window frame %r" % (frame,), flush=True)

        def open_big_ideas():
            _, c = s.settled(main, 0.3)
            s.click(c[0] + c[2] - 120, c[1] + c[3] - 70)  # the Overview logo
            big = s.window(BIG_IDEAS_TITLE)
            return big, s.settled(big)

        big, (big_frame, big_client) = open_big_ideas()
        print("Big Ideas frame %r" % (big_frame,), flush=True)
        problems += s.off_area("Big Ideas shown first", big_frame, big_client)
        s.click(big_client[0] + big_client[2] - 68, big_client[1] + big_client[3] - 34)  # Close
        wait_for("Big Ideas to close", lambda: not s.shown(BIG_IDEAS_TITLE), 5)
        s.move_frame(main, -30, -25)
        moved, _ = s.settled(main, 0.5)
        if moved[:2] != (-30, -25):
            problems.append("the main window did not go where it was dragged: %r" % (moved,))
        big, (big_frame, big_client) = open_big_ideas()
        print("Big Ideas shown again: frame %r" % (big_frame,), flush=True)
        problems += s.off_area("Big Ideas shown again", big_frame, big_client)
        if s.settled(main, 0.3)[0] != moved:
            problems.append("opening Big Ideas moved the main window")
        s.move_frame(main, frame[0], frame[1])
        if s.settled(main, 0.5)[0] != frame:
            problems.append("the main window did not go back where it was")

        for states, times in ((("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"), 5),
                              (("_NET_WM_STATE_SHADED",), 1)):
            for i in range(times):
                s.wm_state(main, True, *states)
                s.settled(main, 0.5)
                s.wm_state(main, False, *states)
                back, _ = s.settled(main, 0.5)
                if back != frame:
                    problems.append("%s undone %d: frame %r, it was %r" % (states[0][14:].lower(), i + 1, back, frame))

        # A taller title bar: the window manager moves the clients to make room,
        # the program changes no size.
        before = {"main window": s.settled(main, 0.3), "Big Ideas": s.settled(big, 0.3)}
        s.set_title_font(20)
        wait_for("the taller title bar", lambda: s.frame_now(main)[0][3] > before["main window"][0][3])
        for name, win in (("main window", main), ("Big Ideas", big)):
            (f0, c0), (f1, c1) = before[name], s.settled(win)
            print("%s after the theme change: frame %r client %r" % (name, f1, c1), flush=True)
            if c1[2:] != c0[2:]:
                problems.append("%s resized from %dx%d to %dx%d by a theme change" % ((name,) + c0[2:] + c1[2:]))
            if (f1[0], f1[1]) != (f0[0], f0[1]):
                problems.append("%s frame moved from %d,%d to %d,%d by a theme change" % ((name,) + f0[:2] + f1[:2]))
    finally:
        s.close()
    finish(problems)


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2])
    else:
        from wm_session import on_own_display
        sys.exit(on_own_display(__file__, WIDTH, HEIGHT, os.path.abspath(sys.argv[1])))
