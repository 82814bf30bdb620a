"""What the end-to-end scripts read of the program through the desktop
accessibility bus, as a screen reader would."""
import time

import pyatspi


def accessible_window(title, timeout_s=20):
    """The window of that title on the bus, once it is there; else None."""
    end = time.time() + timeout_s
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            for child in app or []:
                if child is not None and child.name == title:
                    return child
        time.sleep(0.2)
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)
