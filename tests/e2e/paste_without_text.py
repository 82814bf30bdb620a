#!/usr/bin/python3
"""Pastes into the Vectors tab's text area with Ctrl+V when the display's
clipboard holds no text: first on a fresh display where nothing was copied
yet, then with another program holding only a picture on the clipboard. The
program must live on and the text area keep its text each time.
Finds the tab and the text area through the accessibility bus.
Run it under xvfb-run and dbus-run-session. Usage: paste_without_text.py PROGRAM"""
import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from Xlib import X, Xatom, display
from Xlib.protocol import event
from e2e_accessibility import accessible_window, descendants
from png_rgb import encode_png
from xwindows import find_window

TITLE = "Quillmoor: Ventaris"
TYPED = "wind"


def png_picture(width=8, height=8):
    """A small blue PNG."""
    return encode_png(width, height, b"\x00\x00\xff" * (width * height))


def hold_picture_on_clipboard(ready, asked):
    """Another X client that owns the clipboard and offers only image/png;
    notes the name of each form it is asked for."""
    d = display.Display()
    owner = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = d.intern_atom("CLIPBOARD")
    targets = d.intern_atom("TARGETS")
    png = d.intern_atom("image/png")
    picture = png_picture()
    owner.set_selection_owner(clipboard, X.CurrentTime)
    d.flush()
    ready.set()
    while True:
        e = d.next_event()
        if e.type != X.SelectionRequest:
            continue
        asked.append(d.get_atom_name(e.target))
        prop = e.property or e.target
        if e.target == targets:
            e.requestor.change_property(prop, Xatom.ATOM, 32, [targets, png])
        elif e.target == png:
            e.requestor.change_property(prop, png, 8, picture)
        else:
            prop = X.NONE
        e.requestor.send_event(event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                                     target=e.target, property=prop))
        d.flush()


def click_centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   check=True)
    time.sleep(0.5)


def text_of(node):
    return node.queryText().getText(0, -1)


def main():
    program = sys.argv[1]
    d = display.Display()
    if d.get_selection_owner(d.intern_atom("CLIPBOARD")) != X.NONE:
        sys.exit("the clipboard of this display is not empty")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = tempfile.TemporaryFile()
    proc = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT, env=env, cwd=tempfile.gettempdir())

    def fail(why):
        log.seek(0)
        sys.exit("%s (program %s): %s" % (why, "ended with %r" % proc.poll() if proc.poll() is not None else "running",
                                            log.read().decode(errors="replace")))

    try:
        end = time.time() + 20
        while (win := find_window(d, TITLE)) is None and time.time() < end:
            time.sleep(0.1)
        window = accessible_window(TITLE) if win else None
        if window is None:
            fail("no main window")
        # No window manager runs here: give the window the focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(win.id)], check=False)
        tabs = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == "Vectors"]
        if not tabs:
            fail("no Vectors tab")
        click_centre(tabs[0])
        areas = [n for n in descendants(window)
                 if n.getRole() == pyatspi.ROLE_TEXT
                 and n.getState().contains(pyatspi.STATE_SHOWING)
                 and n.getState().contains(pyatspi.STATE_EDITABLE)]
        if len(areas) != 1:
            fail("%d editable text areas on the Vectors tab, expected one" % len(areas))
        area = areas[0]
        click_centre(area)
        subprocess.run(["xdotool", "type", TYPED], check=True)
        time.sleep(0.5)
        before = text_of(area)
        if TYPED not in before:
            fail("typing did not reach the text area: %r" % before)

        def paste(clipboard):
            subprocess.run(["xdotool", "key", "ctrl+v"], check=True)
            time.sleep(1.5)
            if proc.poll() is not None:
                fail("Ctrl+V with %s on the clipboard" % clipboard)
            if find_window(d, TITLE) is None:
                fail("the window is gone after Ctrl+V with %s on the clipboard" % clipboard)
            after = text_of(area)
            if after != before:
                fail("Ctrl+V with %s on the clipboard changed the text from %r to %r" % (clipboard, before, after))
            print("Ctrl+V with %s on the clipboard: the program lives on, the text is as it was" % clipboard)

        paste("nothing")
        ready = threading.Event()
        asked = []
        threading.Thread(target=hold_picture_on_clipboard, args=(ready, asked), daemon=True).start()
        if not ready.wait(5):
            fail("could not take the clipboard")
        paste("only a picture")
        if "TARGETS" not in asked:
            fail("the program never asked the clipboard's owner what it holds")
        print("the program asked the clipboard's owner for %s" % ", ".join(sorted(set(asked))))
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(10)


if __name__ == "__main__":
    main()
