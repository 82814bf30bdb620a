#!/usr/bin/python3
"""The screen changes under the running program, under a window manager,
and its windows follow it.

- Mirrored: the program starts on a 1920 x 1080 screen, which then becomes a
  1024 x 768 projector's, then 1920 x 1080 again, then a 1024 x 600 one, then
  1920 x 1080 again. Each time the main window's title bar and client area lie
  on the screen's area, and its page shows whole (the wheel over the page's
  ground scrolls nothing), except on 1024 x 600, where the page cannot fit and
  scrolls. A window already on the new area with its whole page stays where
  it was. The same at a desktop scale of 125 %, where the page scrolls on the
  projector's screen and shows whole again on the large one.
- Off and on: on a 1366 x 768 screen with a 40-pixel dock along the bottom,
  the display's output goes off and on again; the main window stays on the
  728-pixel area, and the Big Ideas window opened from the Overview logo lies
  on it too.
- Frameless: openbox shows the main window with no frame at all; dragged
  half off a 1366 x 768 screen, it is fitted onto the area when the screen
  becomes 1280 x 720, as a framed one is.

Held by the window manager (the group "held"):
- Minimised and maximised: on a 1920 x 1080 screen the main window is
  minimised, the screen becomes a 1024 x 768 projector's, and the window is
  brought back; then, back at its first place on the large screen, it is
  maximised, the screen becomes the projector's again, and it is restored.
  Each time the window manager gives it back its frame on the old screen,
  and the program fits it onto the new area, its page whole. Maximised and
  restored five times after that, with no display change, it comes back to
  the very frame it had.
- Maximised onto a projector: on a 1920 x 1080 screen with a 40-pixel dock
  the main window is maximised, and the screen becomes a 1024 x 768
  projector's, the dock keeping its 40 pixels. The maximised window lies on
  the 728-pixel area, and the smallest size it asks the window manager for,
  read from the server, is no more than the area holds. Restored, then
  maximised again, it lies on the area each time.
- Full screen onto a smaller screen: full screen on 1920 x 1080, the screen
  becomes 1024 x 600 under openbox, or 1366 x 768 under icewm, which leaves a
  full-screen window at the old screen's size until it is asked again: the
  window covers exactly the new screen.
- Full screen and back under fluxbox, which then deletes the window's state
  instead of emptying it: dragged half off a 1366 x 768 screen, the window is
  fitted onto the area when the screen becomes 1280 x 720, and again on
  1024 x 768.

Usage: display_change.py PROGRAM [held]
Runs the cases of the group "held", or else the others, each on a virtual X
display of its own."""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# Display size, dock height, desktop scale, the case, the window manager, and
# whether the case is of the group "held".
CASES = [(1920, 1080, 0, 1.0, "mirrored", "openbox", False), (1920, 1080, 0, 1.25, "mirrored", "openbox", False),
         (1366, 768, 40, 1.0, "off_and_on", "openbox", False), (1366, 768, 0, 1.0, "frameless", "openbox", False),
         (1920, 1080, 0, 1.0, "held", "openbox", True),
         (1920, 1080, 40, 1.0, "maximised_onto_a_projector", "openbox", True),
         (1920, 1080, 0, 1.0, "full_screen_onto_a_small_screen", "openbox", True),
         (1920, 1080, 0, 1.0, "full_screen_onto_a_laptop", "icewm", True),
         (1366, 768, 0, 1.0, "full_screen_round", "fluxbox", True)]
MAXIMISED = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")

# The screen sizes the mirrored display goes through, at each scale, and
# whether the page scrolls there.
STEPS = {
    1.0: ((1024, 768, False), (1920, 1080, False), (1024, 600, True), (1920, 1080, False)),
    1.25: ((1024, 768, True), (1920, 1080, False)),
}


def outer(program, group):
    from wm_session import on_own_display

    failed = False
    for width, height, dock, scale, case, wm, held in CASES:
        if held != (group == "held"):
            continue
        print("== %s on %dx%d at %d %% under %s" % (case.replace("_", " "), width, height, round(scale * 100), wm),
              flush=True)
        if on_own_display(__file__, width, height, os.path.abspath(program), width, height, dock, scale, case, wm):
            print("FAILED: %s" % case, flush=True)
            failed = True
    sys.exit(1 if failed else 0)


def page_scrolls(s, win):
    """Whether the wheel over the page's ground, left of the tab panel,
    changes the window's pixels; the pointer rests on the title bar for each
    capture, away from anything that shows a tip."""
    _, client = s.settled(win, 0.5)

    def capture():
        s.pointer_to(client[0] + 200, client[1] - 5)
        time.sleep(0.5)
        return s.pixels(win)
    ground = (client[0] + 10 * s.scale, client[1] + 150 * s.scale)
    before = capture()
    s.wheel_down(*ground)
    scrolled = capture() != before
    if scrolled:
        # Back to the top for the next step.
        subprocess.check_call(["xdotool", "mousemove", str(int(ground[0])), str(int(ground[1])),
                               "click", "--repeat", "25", "--delay", "20", "4"])
    return scrolled


def mirrored(s, problems):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    frame, client = s.settled(main)
    print("on 1920x1080: frame %r client %r" % (frame, client), flush=True)
    for width, height, scrolls in STEPS[s.scale]:
        before = frame
        s.set_screen_size(width, height)
        frame, client = s.settled(main)
        print("on %dx%d: frame %r client %r" % (width, height, frame, client), flush=True)
        problems += s.off_area("main window on %dx%d" % (width, height), frame, client)
        if page_scrolls(s, main) != scrolls:
            problems.append("on %dx%d the page %s" % (width, height, "does not scroll" if scrolls else "scrolls"))
        if (width, height) == (1920, 1080) and before[2:] == frame[2:] and before != frame:
            problems.append("a window on the area with its whole page moved from %r to %r" % (before, frame))


def off_and_on(s, problems):
    from wm_session import BIG_IDEAS_TITLE, MAIN_TITLE

    main = s.window(MAIN_TITLE)
    frame, client = s.settled(main)
    s.output_off_and_on()
    frame, client = s.settled(main)
    print("main window after the output came back: frame %r client %r" % (frame, client), flush=True)
    problems += s.off_area("main window", frame, client)
    s.click(client[0] + client[2] - 120, client[1] + client[3] - 70)  # the Overview logo
    big = s.window(BIG_IDEAS_TITLE)
    big_frame, big_client = s.settled(big)
    print("Big Ideas: frame %r client %r" % (big_frame, big_client), flush=True)
    problems += s.off_area("Big Ideas", big_frame, big_client)


def held(s, problems):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    first, _ = s.settled(main)

    def back(what, hold, give_back):
        """The window held by the window manager while the screen becomes the
        projector's, then given back."""
        hold()
        time.sleep(0.5)
        s.set_screen_size(1024, 768)
        time.sleep(1.5)  # the display change is answered while it is held
        give_back()
        frame, client = s.settled(main)
        print("%s: frame %r client %r" % (what, frame, client), flush=True)
        problems.extend(s.off_area(what, frame, client))
        if page_scrolls(s, main):
            problems.append("%s: the page scrolls" % what)

    back("minimised, then brought back", lambda: s.minimise(main), lambda: s.activate(main))
    s.set_screen_size(1920, 1080)
    s.settled(main)
    s.move_frame(main, first[0], first[1])
    if s.settled(main)[0][:2] != first[:2]:
        problems.append("the main window did not go back to its first place")
    back("maximised, then restored", lambda: s.wm_state(main, True, *MAXIMISED),
         lambda: s.wm_state(main, False, *MAXIMISED))

    frame, _ = s.settled(main, 0.5)
    for i in range(5):
        s.wm_state(main, True, *MAXIMISED)
        s.settled(main, 0.5)
        s.wm_state(main, False, *MAXIMISED)
        again, _ = s.settled(main, 0.5)
        if again != frame:
            problems.append("maximised and restored %d: frame %r, it was %r" % (i + 1, again, frame))


def frameless(s, problems):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    frame, client = s.settled(main)
    if frame != client:
        problems.append("the main window has a frame: %r around %r" % (frame, client))
    s.move_frame(main, -383, 373)
    if s.settled(main, 0.5)[0][:2] != (-383, 373):
        problems.append("the main window did not go where it was dragged")
    s.set_screen_size(1280, 720)
    frame, client = s.settled(main)
    print("on 1280x720: frame %r client %r" % (frame, client), flush=True)
    problems.extend(s.off_area("frameless main window on 1280x720", frame, client))


def maximised_onto_a_projector(s, problems):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    s.settled(main)
    s.wm_state(main, True, *MAXIMISED)
    s.settled(main, 0.5)
    s.set_screen_size(1024, 768)
    frame, client = s.settled(main)
    print("maximised on 1024x768: frame %r client %r" % (frame, client), flush=True)
    problems.extend(s.maximised_off_area("maximised on 1024x768", frame, client))
    minimum = s.minimum_size(main)
    area_w, area_h = s.area[2], s.area[3] - (client[1] - frame[1])
    print("its minimum %r, the area holding %r" % (minimum, (area_w, area_h)), flush=True)
    if minimum and (minimum[0] > area_w or minimum[1] > area_h):
        problems.append("the minimum %r is more than the area holds, %r" % (minimum, (area_w, area_h)))
    s.wm_state(main, False, *MAXIMISED)
    frame, client = s.settled(main)
    print("restored: frame %r client %r" % (frame, client), flush=True)
    problems.extend(s.off_area("restored", frame, client))
    s.wm_state(main, True, *MAXIMISED)
    frame, client = s.settled(main)
    print("maximised again: frame %r client %r" % (frame, client), flush=True)
    problems.extend(s.maximised_off_area("maximised again", frame, client))


def full_screen_onto(s, problems, width, height):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    s.settled(main)
    s.wm_state(main, True, "_NET_WM_STATE_FULLSCREEN")
    s.settled(main, 0.5)
    s.set_screen_size(width, height)
    frame, client = s.settled(main)
    print("full screen on %dx%d: frame %r client %r" % (width, height, frame, client), flush=True)
    if client != (0, 0, width, height):
        problems.append("full screen on %dx%d, the client is %r" % (width, height, client))


def full_screen_round(s, problems):
    from wm_session import MAIN_TITLE

    main = s.window(MAIN_TITLE)
    s.settled(main)
    s.wm_state(main, True, "_NET_WM_STATE_FULLSCREEN")
    s.settled(main, 0.5)
    s.wm_state(main, False, "_NET_WM_STATE_FULLSCREEN")
    s.settled(main, 0.5)
    s.move_frame(main, -383, 373)
    dragged, _ = s.settled(main, 0.5)
    if dragged[:2] != (-383, 373):
        problems.append("the main window did not go where it was dragged: %r" % (dragged,))
    for width, height in ((1280, 720), (1024, 768)):
        s.set_screen_size(width, height)
        frame, client = s.settled(main)
        print("on %dx%d: frame %r client %r" % (width, height, frame, client), flush=True)
        problems.extend(s.off_area("main window on %dx%d" % (width, height), frame, client))


def inner(program, width, height, dock, scale, case, wm):
    from wm_session import Session, finish

    s = Session(program, width, height, dock, scale, wm, frameless=case == "frameless")
    problems = []
    try:
        {"mirrored": mirrored, "off_and_on": off_and_on, "frameless": frameless, "held": held,
         "maximised_onto_a_projector": maximised_onto_a_projector,
         "full_screen_onto_a_small_screen": lambda s, p: full_screen_onto(s, p, 1024, 600),
         "full_screen_onto_a_laptop": lambda s, p: full_screen_onto(s, p, 1366, 768),
         "full_screen_round": full_screen_round}[case](s, problems)
    finally:
        s.close()
    finish(problems)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inner":
        inner(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]), sys.argv[7],
              sys.argv[8])
    else:
        outer(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "")
