#!/usr/bin/env bash
# The real program under a window manager, on a 1920 x 1080 screen (where presenting doubles every control):
#  - once shown, its frame and client fill the work area exactly;
#  - with a drawing zoomed in (the status bar shown), presentation mode
#    entered and left again gives back the very same screen, pixel for
#    pixel, without a mouse move.
#
#   tests/screen/window-on-screen.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/virtual-screen.sh"
vs_start window-on-screen 1920x1080x24
work=$(mktemp -d)
trap 'rm -rf "$work"; vs_cleanup' EXIT
cat >"$work/circle.rastrel.json" <<'JSON'
{"format": "rastrel-scenario", "version": 1, "shape": "circle", "x0": "0", "y0": "0", "radius": 300}
JSON
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# The frame extents and the client's place, as the window manager has them.
frame_and_client() {
  local extents
  extents=$(xprop -id "$vs_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$extents $(xwininfo -id "$vs_window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')"
}

vs_launch "$program" "$work/circle.rastrel.json"
vs_wait_window
sleep 1
# The first desktop's work area.
read -r -a workarea <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)"
read -r left right top bottom x y width height <<<"$(frame_and_client)"
[ "$((x - left))" = "${workarea[0]}" ] && [ "$((y - top))" = "${workarea[1]}" ] &&
  [ "$((left + width + right))" = "${workarea[2]}" ] &&
  [ "$((top + height + bottom))" = "${workarea[3]}" ] ||
  fail "frame $left $right $top $bottom around $width x $height at $x,$y: not the work area ${workarea[*]}"

xdotool mousemove 5 5
xdotool key --window "$vs_window" alt+c
sleep 1
xdotool key --window "$vs_window" ctrl+plus
sleep 0.3
xdotool key --window "$vs_window" ctrl+plus
sleep 1
import -window root "$work/before.png"
xdotool key --window "$vs_window" F11
sleep 2
import -window root "$work/presenting.png"
xdotool key --window "$vs_window" F11
sleep 2
import -window root "$work/after.png"
differ=$(compare -metric AE "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "$differ" = 0 ] || fail "after presenting, $differ pixels differ from before"
compare -metric AE "$work/before.png" "$work/presenting.png" /dev/null >/dev/null 2>&1 &&
  fail "presenting changed nothing on the screen"
if [ -n "${RASTREL_GRAB_DIR:-}" ]; then cp "$work"/*.png "$RASTREL_GRAB_DIR"/; fi
exit $failed
