"""The real program on a virtual X display managed by a window manager
(openbox unless asked otherwise), and what the end-to-end window tests do to
its windows: read their frames, ask the window manager to maximise, shade,
move or restack them or send them to another desktop, click and scroll on
them.

Run the tests that use it under their own display (xvfb-run); the program and
the window manager end with the session."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, protocol
from Xlib.ext import randr
from xwindows import find_window

MAIN_TITLE = "Quillmoor: Ventaris"
BIG_IDEAS_TITLE = "Big Ideas"
OPENBOX_RC = "/etc/xdg/openbox/rc.xml"


def wait_for(what, test, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    sys.exit("timed out waiting for %s" % what)


def on_own_display(script, width, height, *args, bus=False):
    """Runs `script --inner ARGS` on a virtual X display of that size of its
    own, and where asked on a session bus of its own, which the accessibility
    bus needs; its exit code."""
    session = ["dbus-run-session", "--"] if bus else []
    return subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (width, height)] + session +
                           [sys.executable, os.path.abspath(script), "--inner"] + [str(a) for a in args])


def finish(problems):
    """Prints what went wrong, and ends the run failed if anything did."""
    for p in problems:
        print(p, flush=True)
    sys.exit(1 if problems else 0)


class Session:
    """A window manager on the current display (openbox, or the one named
    where asked: fluxbox, icewm, metacity, xfwm4), a dock where asked, and
    the program, started at the scale asked for (1 for none). Where asked,
    openbox shows the main window with no frame at all, as after "Undecorate"
    from its window menu under a theme that keeps no border."""

    def __init__(self, program, width, height, dock=0, scale=1.0, wm="openbox", frameless=False):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.width, self.height, self.scale = width, height, scale
        self.logs = open(os.devnull, "w")
        self.folder = tempfile.mkdtemp()
        if wm == "openbox":
            # A config file of our own, so that a test can change the theme.
            self.rc = os.path.join(self.folder, "rc.xml")
            shutil.copy(OPENBOX_RC, self.rc)
            if frameless:
                self._edit_rc(lambda text: text.replace("<keepBorder>yes</keepBorder>", "<keepBorder>no</keepBorder>")
                              .replace("<applications>", '<applications><application title="%s"><decor>no</decor>'
                                       "</application>" % MAIN_TITLE, 1))
            command = ["openbox", "--config-file", self.rc]
        else:
            command = [wm]
        if wm == "fluxbox":
            # No wallpaper: fluxbox's own would fail on a bare display and
            # say so in a message box over the program.
            os.makedirs(os.path.join(self.folder, ".fluxbox"))
            with open(os.path.join(self.folder, ".fluxbox", "overlay"), "w") as f:
                f.write("background: none\n")
        # The window manager keeps its own files in a home of the session's.
        self.wm = subprocess.Popen(command, stdout=self.logs, stderr=self.logs, cwd=self.folder,
                                   env=dict(os.environ, HOME=self.folder))
        self.program = self.dock = None
        wait_for("the window manager",
                 lambda: self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType))
        time.sleep(1)  # it names itself before it has taken the screen over
        self.area = wait_for("the work area", self.work_area)
        if dock:
            self.add_dock(dock)
        env = dict(os.environ)
        if scale != 1.0:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.program = subprocess.Popen([program], stdout=self.logs, stderr=self.logs, cwd="/", env=env)

    def close(self):
        if self.program:
            self.program.terminate()
            self.program.wait(10)
        self.wm.terminate()
        try:
            self.wm.wait(10)
        except subprocess.TimeoutExpired:  # fluxbox can stay deaf to it
            self.wm.kill()
            self.wm.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def atom(self, name):
        return self.d.intern_atom(name)

    def cardinals(self, win, name):
        prop = win.get_full_property(self.atom(name), Xatom.CARDINAL)
        return list(prop.value) if prop else None

    def add_dock(self, dock):
        """A strip along the bottom edge that windows keep clear of."""
        self.dock = self.root.create_window(0, self.height - dock, self.width, dock, 0, X.CopyFromParent)
        self.dock.set_wm_name("dock")
        self.dock.change_property(self.atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                                  [self.atom("_NET_WM_WINDOW_TYPE_DOCK")])
        self._dock_to_bottom()
        self.dock.map()
        self.d.flush()
        self.area = (0, 0, self.width, self.height - dock)
        wait_for("the dock's strip %r" % (self.area,),
                 lambda: (self.cardinals(self.root, "_NET_WORKAREA") or [])[:4] == list(self.area))

    def _dock_to_bottom(self):
        """Puts the dock along the screen's bottom edge, across its width,
        and tells the window manager to keep windows clear of it, as a panel
        does whenever the screen changes."""
        dock = self.dock.get_geometry().height
        self.dock.configure(x=0, y=self.height - dock, width=self.width)
        self.dock.change_property(self.atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, dock])
        self.dock.change_property(self.atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                                  [0, 0, 0, dock, 0, 0, 0, 0, 0, 0, 0, self.width - 1])

    def window(self, title):
        return wait_for("the window %r" % title, lambda: find_window(self.d, title))

    def shown(self, title):
        return find_window(self.d, title) is not None

    def frame_now(self, win):
        """(frame, client) rectangles as (x, y, w, h), or None while the
        window manager has not framed the window."""
        extents = self.cardinals(win, "_NET_FRAME_EXTENTS")
        if not extents:
            return None
        left, right, top, bottom = extents
        g = win.get_geometry()
        pos = self.root.translate_coords(win, 0, 0)
        return ((pos.x - left, pos.y - top, g.width + left + right, g.height + top + bottom),
                (pos.x, pos.y, g.width, g.height))

    def settled(self, win, quiet=1.0):
        """(frame, client) once the window is framed and has stopped moving."""
        last, steady_since = None, time.time()
        deadline = time.time() + 20
        while time.time() < deadline:
            now = self.frame_now(win)
            if now != last:
                last, steady_since = now, time.time()
            elif now and time.time() - steady_since > quiet:
                return now
            time.sleep(0.05)
        sys.exit("the window never settled in a frame")

    def off_area(self, what, frame, client):
        """What of the window lies off the screen's available area: its title
        bar and client area belong on it, and its other borders may reach
        past an edge by no more than their own width."""
        fx, fy, fw, fh = frame
        cx, cy, cw, ch = client
        ax, ay, aw, ah = self.area
        left, right, bottom = cx - fx, fx + fw - (cx + cw), fy + fh - (cy + ch)
        problems = []
        if fy < ay:
            problems.append("%s: title bar above the area" % what)
        if cx < ax or fx < ax - left:
            problems.append("%s: left edge at %d, the area's at %d" % (what, cx, ax))
        if cx + cw > ax + aw or fx + fw > ax + aw + right:
            problems.append("%s: right edge %d past the area's %d" % (what, cx + cw, ax + aw))
        if cy + ch > ay + ah or fy + fh > ay + ah + bottom:
            problems.append("%s: bottom %d past the area's %d" % (what, cy + ch, ay + ah))
        return problems

    def maximised_off_area(self, what, frame, client):
        """What of a maximised window lies off the available area: its title
        bar and client area belong on it; a top border, as thick as the
        bottom one, may hide above it."""
        fx, fy, fw, fh = frame
        cx, cy, cw, ch = client
        ax, ay, aw, ah = self.area
        title_bar = (cy - fy) - (fy + fh - (cy + ch))
        problems = []
        if cy - title_bar < ay:
            problems.append("%s: title bar above the area" % what)
        if cx < ax or cx + cw > ax + aw:
            problems.append("%s: client %d to %d across, the area %d to %d" % (what, cx, cx + cw, ax, ax + aw))
        if cy + ch > ay + ah:
            problems.append("%s: bottom %d past the area's %d" % (what, cy + ch, ay + ah))
        return problems

    def minimum_size(self, win):
        """The smallest client size the window asks the window manager for,
        as the server has it (WM_NORMAL_HINTS); None where it asks for none."""
        prop = win.get_full_property(self.atom("WM_NORMAL_HINTS"), Xatom.WM_SIZE_HINTS)
        if not prop or len(prop.value) < 7 or not prop.value[0] & 16:  # PMinSize
            return None
        return prop.value[5], prop.value[6]

    def wm_state(self, win, add, *states):
        """Asks the window manager to add or remove window states."""
        self._client_message(win, "_NET_WM_STATE",
                             [1 if add else 0] + [self.atom(s) for s in states] + [0] * (4 - len(states)))

    def minimise(self, win):
        """Asks the window manager to minimise the window, as its button or
        the task bar does."""
        self._client_message(win, "WM_CHANGE_STATE", [3, 0, 0, 0, 0])  # IconicState

    def activate(self, win):
        """Asks the window manager to bring the window back and to the front,
        as a click on its entry in the task bar does."""
        self._client_message(win, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0, 0, 0])  # from a pager

    def raise_to_top(self, win):
        """Asks the window manager to stack the window above the others, as
        a pager does."""
        self._client_message(win, "_NET_RESTACK_WINDOW", [2, 0, X.Above, 0, 0])  # from a pager

    def send_to_desktop(self, win, desktop):
        """Asks the window manager to move the window to that desktop, as its
        window menu or a pager does."""
        self._client_message(win, "_NET_WM_DESKTOP", [desktop, 2, 0, 0, 0])  # from a pager

    def switch_desktop(self, desktop):
        """Takes the user to that desktop, as a pager or a key does."""
        self._client_message(self.root, "_NET_CURRENT_DESKTOP", [desktop, X.CurrentTime, 0, 0, 0])

    def _client_message(self, win, name, data):
        """Sends the window manager a request about the window."""
        event = protocol.event.ClientMessage(window=win, client_type=self.atom(name), data=(32, data))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    def move_frame(self, win, x, y):
        """Asks the window manager to put the frame's top left corner at x, y,
        as a user's drag would."""
        flags = (1 << 8) | (1 << 9) | (2 << 12) | X.NorthWestGravity  # x, y, from a pager
        self._client_message(win, "_NET_MOVERESIZE_WINDOW", [flags, x & 0xFFFFFFFF, y & 0xFFFFFFFF, 0, 0])

    def _edit_rc(self, edit):
        """Changes openbox's config file by `edit`, a function of its text."""
        with open(self.rc) as f:
            text = f.read()
        with open(self.rc, "w") as f:
            f.write(edit(text))

    def set_title_font(self, size):
        """Changes the title bar's font size in the theme and has openbox read
        it again, as a change of desktop theme does."""
        def edit(text):
            for place in ("ActiveWindow", "InactiveWindow"):
                start = text.index('<font place="%s">' % place)
                size_at = text.index("<size>", start)
                end = text.index("</size>", size_at)
                text = text[:size_at] + "<size>%d" % size + text[end:]
            return text
        self._edit_rc(edit)
        subprocess.check_call(["openbox", "--reconfigure"], stdout=self.logs, stderr=self.logs)

    def click(self, x, y):
        subprocess.check_call(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"])

    def wheel_down(self, x, y, notches=25):
        subprocess.check_call(["xdotool", "mousemove", str(int(x)), str(int(y)),
                               "click", "--repeat", str(notches), "--delay", "20", "5"])
        time.sleep(0.3)

    def pointer_to(self, x, y):
        subprocess.check_call(["xdotool", "mousemove", str(int(x)), str(int(y))])
        time.sleep(0.3)

    def pixels(self, win):
        """The window's pixels as X keeps them: 32 bits each, row after row."""
        g = win.get_geometry()
        return win.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data

    def _output(self):
        """The display's one output and its controller, as the server has
        them now."""
        res = randr.get_screen_resources(self.root)
        return res, res.outputs[0], res.crtcs[0]

    def set_screen_size(self, width, height):
        """Gives the display's output a mode of that size, as a projector
        plugged in or mirrored does. The modes this makes live as long as the
        session's connection to the display, so the session keeps it."""
        res, output, crtc = self._output()
        modes = randr.get_output_info(self.d, output, res.config_timestamp).modes
        mode = next((m.id for m in res.modes if (m.width, m.height) == (width, height) and m.id in modes), None)
        if mode is None:
            name = "%dx%d" % (width, height)
            info = dict(id=0, width=width, height=height, dot_clock=60 * width * height, h_sync_start=width,
                        h_sync_end=width, h_total=width, h_skew=0, v_sync_start=height, v_sync_end=height,
                        v_total=height, name_length=len(name), flags=0)
            mode = randr.create_mode(self.root, info, name).mode
            randr.add_output_mode(self.d, output, mode)
            res, output, crtc = self._output()
        now = randr.get_crtc_info(self.d, crtc, res.config_timestamp)
        def screen_size(w, h):
            self.root.xrandr_set_screen_size(w, h, w * 254 // 960, h * 254 // 960)
        # The screen holds the output's picture at every step: it first grows
        # to hold both pictures, then shrinks to the new one.
        both = (max(width, now.width), max(height, now.height))
        if both != (now.width, now.height):
            screen_size(*both)
        randr.set_crtc_config(self.d, crtc, res.config_timestamp, 0, 0, mode, randr.Rotate_0, [output])
        if both != (width, height):
            screen_size(width, height)
        self.width, self.height = width, height
        if self.dock:
            self._dock_to_bottom()
        self.d.sync()
        self.area = wait_for("the work area on %dx%d" % (width, height), self.work_area)

    def work_area(self):
        """The part of the screen the window manager leaves to windows, as it
        publishes it. The docks and tool bars here lie along the bottom edge,
        so the area spans the screen's width: none while it does not, the
        window manager not having answered a change of the screen yet."""
        area = (self.cardinals(self.root, "_NET_WORKAREA") or [0, 0, 0, 0])[:4]
        x, y, w, h = area
        if (x, y, w) != (0, 0, self.width) or not 0 < h <= self.height:
            return None
        return tuple(area)

    def output_off_and_on(self):
        """Switches the display's output off and on again, as a laptop's
        display key or a projector plugged out and in does."""
        res, output, crtc = self._output()
        mode = randr.get_crtc_info(self.d, crtc, res.config_timestamp).mode
        randr.set_crtc_config(self.d, crtc, res.config_timestamp, 0, 0, 0, randr.Rotate_0, [])
        self.d.sync()
        time.sleep(1)
        res, output, crtc = self._output()
        randr.set_crtc_config(self.d, crtc, res.config_timestamp, 0, 0, mode, randr.Rotate_0, [output])
        self.d.sync()
