#!/usr/bin/python3
"""Reads the running program's main window through the desktop accessibility
bus, as a screen reader would, and checks what a user sees of it: the title,
the eight tab captions in order, and the File and Edit menus with their items
and shortcuts. Exits 1 with a list of what differs."""
import sys

import pyatspi
from e2e_accessibility import accessible_window, descendants

TITLE = "Quillmoor: Ventaris"
TABS = ["Overview", "Vectors", "Color Vectors", "Adding Vectors",
        "Forces", "Wind", "Global Winds", "About"]
# (menu, [(item, shortcut), ...]); an item's mnemonic stands as Alt+letter.
MENUS = [
    ("File", [("Save Diagram", "Ctrl+S"), ("Exit", "Alt+x")]),
    ("Edit", [("Undo", "Ctrl+Z"), ("Cut", "Ctrl+X"), ("Copy", "Ctrl+C"),
              ("Paste", "Ctrl+V"), ("Delete", "Alt+D"), ("Select All", "Ctrl+A")]),
]


def key_binding(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    return action.getKeyBinding(0) if action.nActions else ""


def main():
    window = accessible_window(TITLE)
    if window is None:
        print(f'no window titled "{TITLE}" on the accessibility bus')
        return 1
    problems = []

    tab_lists = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
    tabs = [t.name for t in tab_lists[0] if t is not None and t.getRole() == pyatspi.ROLE_PAGE_TAB] if tab_lists else []
    if tabs != TABS:
        problems.append(f"tabs {tabs}, expected {TABS}")

    bars = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_MENU_BAR]
    if not bars:
        problems.append("no menu bar")
    else:
        menus = [m for m in bars[0] if m is not None]
        names = [m.name for m in menus]
        if names != [name for name, _ in MENUS]:
            problems.append(f"menus {names}, expected {[name for name, _ in MENUS]}")
        for menu, (name, expected) in zip(menus, MENUS):
            items = [(i.name, key_binding(i)) for i in descendants(menu)
                     if i.getRole() == pyatspi.ROLE_MENU_ITEM and i.name]
            if items != expected:
                problems.append(f"{name} menu {items}, expected {expected}")

    for p in problems:
        print(p)
    if not problems:
        print(f'"{TITLE}": {len(TABS)} tabs and the File and Edit menus as expected')
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
