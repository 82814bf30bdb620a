"""What the end-to-end scripts look up on the X display."""
from Xlib import X


def find_window(d, title):
    """The mapped window of that title: a top-level one, or one that a
    reparenting window manager has put inside its frame. None when there is
    no such window (yet)."""
    def shown(w):
        try:
            return w.get_wm_name() == title and w.get_attributes().map_state == X.IsViewable
        except Exception:  # gone while we looked
            return False

    for top in d.screen().root.query_tree().children:
        if shown(top):
            return top
        try:
            for inner in top.query_tree().children:
                if shown(inner):
                    return inner
        except Exception:
            pass
    return None
