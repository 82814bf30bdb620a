#!/usr/bin/env bash
# Installs the program into a fresh prefix, starts the installed copy from
# another folder on a virtual X display and checks that it found its pictures:
# the Overview tab's logo is drawn. Run it under xvfb-run.
#
#   tests/e2e/run_installed.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
export DISPLAY="${DISPLAY:?run under xvfb-run}"
prefix=$(mktemp -d)
log=$(mktemp)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; rm -rf "$prefix" "$log"; }
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/ventaris share/ventaris/pictures/Quillmoorsmall.png \
         share/ventaris/pictures/Winkel_triple_projection_SWtrim.png \
         share/ventaris/pictures/robinson_1440July.png; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

cd /
"$prefix/bin/ventaris" >"$log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillmoor: Ventaris$' | head -n 1)
[ -n "$win" ] || { echo "main window did not appear"; cat "$log"; exit 1; }
sleep 1
# The Overview logo canvas: 150 x 55 at (834, 663) of the page, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 756))
drawn=$(/usr/bin/python3 "$here/logo_pixels.py" "$win" 834 $((menu + 663)) 150 55)
echo "logo pixels drawn: $drawn"
[ "$drawn" -gt 500 ] || { echo "the installed program drew no logo"; exit 1; }
