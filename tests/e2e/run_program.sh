#!/usr/bin/env bash
# Starts the real program on a virtual X display, checks its main window
# (title, size, that it shows and the Big Ideas window does not, and through
# the accessibility bus its tab captions and menus), quits it through
# File > Exit with the keyboard, starts it again and closes its main window,
# and checks that the process ends cleanly each time.
# Run it under xvfb-run and dbus-run-session.
set -euo pipefail
program="$1"
export DISPLAY="${DISPLAY:?run under xvfb-run}"
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:?run under dbus-run-session}"
# Qt publishes its widgets to the accessibility bus only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
log=$(mktemp)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; rm -f "$log"; }
trap cleanup EXIT

start_program() {
  "$program" >"$log" 2>&1 &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillmoor: Ventaris$' | head -n 1)
  [ -n "$win" ] || { echo "main window did not appear"; cat "$log"; exit 1; }
}

wait_for_exit() {
  for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local rc=0
      wait "$pid" || rc=$?
      echo "program ended with $rc after $1"
      if grep -q "unhandled error" "$log"; then cat "$log"; exit 1; fi
      [ "$rc" -eq 0 ] || exit "$rc"
      pid=""
      return 0
    fi
    sleep 0.2
  done
  echo "program did not quit after $1"; cat "$log"; exit 1
}

start_program
echo "window $win: $(xdotool getwindowname "$win")"

geom=$(xwininfo -id "$win")
width=$(awk '/Width:/ {print $2}' <<<"$geom")
height=$(awk '/Height:/ {print $2}' <<<"$geom")
echo "size ${width}x${height}"
[ "$width" -eq 1024 ] || { echo "expected width 1024, got $width"; exit 1; }
# 756 of content plus the menu bar.
[ "$height" -gt 756 ] && [ "$height" -lt 800 ] || { echo "unexpected height $height"; exit 1; }

# The window carries the program's icon: the X server gets its sizes up to
# 48 pixels.
icon=$(xprop -id "$win" _NET_WM_ICON)
for size in 16 32 48; do
  grep -q "Icon ($size x $size)" <<<"$icon" || { echo "no $size x $size window icon"; exit 1; }
done

# What a screen reader sees: the title, the tab captions, the menus.
/usr/bin/python3 "$(dirname "$0")/check_window.py"

# The Big Ideas window exists but is hidden.
if xdotool search --onlyvisible --name '^Big Ideas$' >/dev/null 2>&1; then
  echo "Big Ideas window should be hidden"; exit 1
fi

# A click on the Overview tab's logo shows the Big Ideas window, under its own
# title: nothing added to it, in either of the title properties.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((height - 756))
xdotool mousemove $((X + 834 + 75)) $((Y + menu + 663 + 27)) click 1
big=$(timeout 10 xdotool search --sync --onlyvisible --name '^Big Ideas' | head -n 1)
[ -n "$big" ] || { echo "Big Ideas window did not show"; exit 1; }
for prop in WM_NAME _NET_WM_NAME; do
  title=$(xprop -id "$big" "$prop" | sed -n 's/^[^"]*"\(.*\)"$/\1/p')
  echo "Big Ideas window $prop: $title"
  [ "$title" = "Big Ideas" ] || { echo "expected the title \"Big Ideas\""; exit 1; }
done

# No window manager runs here: give the window the focus, then type.
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5
xdotool key alt+f
sleep 0.5
xdotool key x
wait_for_exit "File > Exit"

# Again, and this time close the main window as its close box does.
start_program
/usr/bin/python3 "$(dirname "$0")/close_window.py" "$win"
wait_for_exit "closing the main window"
