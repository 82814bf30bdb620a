"""What the end-to-end scripts look up on the X display."""
from Xlib import X


def find_window(d, title):
    """The mapped window of that title: a top-level one, or one that a
    reparenting window manager has put inside its frame, however deep (icewm
    nests it a level deeper than openbox). None when there is no such window
    (yet)."""
    def shown(w):
        try:
            return w.get_wm_name() == title and w.get_attributes().map_state == X.IsViewable
        except Exception:  # gone while we looked
            return False

    level = [d.screen().root]
    for _ in range(4):
        below = []
        for w in level:
            try:
                below.extend(w.query_tree().children)
            except Exception:  # gone while we looked
                pass
        for w in below:
            if shown(w):
                return w
        level = below
    return None
