#!/usr/bin/env bash
# The real program under a window manager, on a 1920 x 1080 screen (where presenting doubles every control):
#  - started while the screen's output is off, the window is shown all the
#    same;
#  - once shown, its frame and client fill the work area exactly, also when
#    it started while the output was off and the output came back;
#  - the window manager holds it maximised, and it asks for no minimise and
#    no maximise box; when the user takes the maximised state away (a double
#    click on the title bar), it is maximised again, with the same screen;
#  - with a drawing zoomed in (the status bar shown), presentation mode
#    entered and left again gives back the very same screen, pixel for
#    pixel, without a mouse move;
#  - Alt+L and Ctrl+S typed in one go on a line whose start is no number
#    bring the failure message alone, which one Escape closes.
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
cat >"$work/no-number.rastrel.json" <<'JSON'
{"format": "rastrel-scenario", "version": 1, "shape": "line", "x0": "abc", "y0": "0", "x1": "100", "y1": 50}
JSON
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# within SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds or SECONDS have passed (a loaded machine may be slow to answer).
within() {
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# shot NAME: a screenshot once the screen has stopped changing.
shot() {
  import -window root "$work/$1.png"
  local _
  for _ in $(seq 1 20); do
    sleep 0.5
    import -window root "$work/$1.next.png"
    if compare -metric AE "$work/$1.png" "$work/$1.next.png" /dev/null >/dev/null 2>&1; then
      return 0
    fi
    mv "$work/$1.next.png" "$work/$1.png"
  done
}

same_as() {
  import -window root "$work/after.png"
  compare -metric AE "$1" "$work/after.png" /dev/null >/dev/null 2>&1
}
same_as_before() { same_as "$work/before.png"; }

not() { ! "$@"; }
shown() { xdotool search --onlyvisible --name '^Rastrel $' >/dev/null 2>&1; }

# The frame extents and the client's place, as the window manager has them.
frame_and_client() {
  local extents
  extents=$(xprop -id "$vs_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$extents $(xwininfo -id "$vs_window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')"
}

# The first desktop's work area, once the window manager has set it.
workarea=()
read_workarea() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null) || return 1
  [[ $area == *=* ]] || return 1
  read -r -a workarea <<<"$(sed 's/.*= //; s/,//g' <<<"$area" | cut -d' ' -f1-4)"
}
fitted() {
  local left right top bottom x y width height
  read_workarea || { last="no work area yet"; return 1; }
  read -r left right top bottom x y width height <<<"$(frame_and_client)"
  last="frame $left $right $top $bottom around $width x $height at $x,$y"
  [ "$((x - left))" = "${workarea[0]}" ] && [ "$((y - top))" = "${workarea[1]}" ] &&
    [ "$((left + width + right))" = "${workarea[2]}" ] &&
    [ "$((top + height + bottom))" = "${workarea[3]}" ]
}
expect_fitted() {
  within 15 fitted || fail "$1: $last, not the work area ${workarea[*]}"
}

# Maximised in the window manager's terms: both maximised states.
maximised() {
  local state
  state=$(xprop -id "$vs_window" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
# The Motif hints ask for no minimise and no maximise: neither the function
# nor the box, nor "all" of either.
no_minimise_or_maximise() {
  local flags functions decorations
  read -r flags functions decorations _ <<<"$(xprop -id "$vs_window" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g')"
  (((flags & 1) && (flags & 2))) || return 1
  ((!(functions & (1 | 8 | 16)) && !(decorations & (1 | 32 | 64))))
}

# Started while the output is off, then the output comes back.
mode=$(xrandr | awk '/^ +[0-9]+x[0-9]+/ {print $1; exit}')
xrandr --output screen --off 2>/dev/null || true
sleep 0.5
vs_launch "$program"
within 10 shown ||
  fail "started while the output was off, the window is not shown"
xrandr --output screen --mode "$mode"
vs_wait_window
sleep 1
expect_fitted "after the output came back"
kill "$vs_program_pid"
wait "$vs_program_pid" 2>/dev/null || true

vs_launch "$program" "$work/circle.rastrel.json"
vs_wait_window
sleep 1
expect_fitted "shown"
within 10 maximised ||
  fail "shown, the window manager does not hold it maximised: $(xprop -id "$vs_window" _NET_WM_STATE)"
no_minimise_or_maximise ||
  fail "it asks for a minimise or maximise box: $(xprop -id "$vs_window" _MOTIF_WM_HINTS)"

# A double click on the title bar takes the maximised state away (openbox
# draws a maximise box whatever the window asks for): the window is
# maximised again and shows the very same screen.
shot maximised
read_workarea
xdotool mousemove $((workarea[0] + workarea[2] / 2)) $((workarea[1] + 8))
xdotool click --repeat 2 --delay 100 1
sleep 0.3
within 10 maximised || fail "the maximised state taken away, it does not come back"
expect_fitted "maximised again"
if ! within 10 same_as "$work/maximised.png"; then
  differ=$(compare -metric AE "$work/maximised.png" "$work/after.png" /dev/null 2>&1 || true)
  fail "maximised again, $differ pixels differ from before"
fi

xdotool mousemove 5 5
xdotool key --window "$vs_window" alt+c
sleep 1
xdotool key --window "$vs_window" ctrl+plus
sleep 0.3
xdotool key --window "$vs_window" ctrl+plus
shot before
xdotool key --window "$vs_window" F11
within 10 not same_as_before || fail "presenting changed nothing on the screen"
shot presenting
xdotool key --window "$vs_window" F11
if ! within 10 same_as_before; then
  differ=$(compare -metric AE "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
  fail "after presenting, $differ pixels differ from before"
fi
kill "$vs_program_pid"
wait "$vs_program_pid" 2>/dev/null || true

# The program's windows on the screen, but for the main one.
others() {
  xdotool search --onlyvisible --pid "$vs_program_pid" --name '.' 2>/dev/null |
    grep -vx "$vs_window" | while read -r id; do xdotool getwindowname "$id"; done || true
}
vs_launch "$program" "$work/no-number.rastrel.json"
vs_wait_window
# Typed as a user types them (not sent to the window), so that the keyboard's
# state follows them.
main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$vs_window" ]; }
xdotool windowactivate "$vs_window" 2>/dev/null || true
within 10 main_active || fail "the main window does not take the focus"
xdotool key alt+l ctrl+s
box_active() { [ "$(xdotool getwindowname "$(xdotool getactivewindow)" 2>/dev/null)" = "Rastrel" ]; }
within 10 box_active || fail "Alt+L, Ctrl+S: no failure message came"
sleep 1  # the time a typed-ahead key would take to open anything
seen=$(others | tr '\n' '|')
[ "$seen" = "Rastrel|" ] || fail "Alt+L, Ctrl+S: the windows besides the main one are '$seen', not the failure message alone"
xdotool key Escape
none() { [ -z "$(others)" ]; }
within 10 none || fail "one Escape after Alt+L, Ctrl+S leaves '$(others | tr '\n' '|')' open"

if [ -n "${RASTREL_GRAB_DIR:-}" ]; then cp "$work"/*.png "$RASTREL_GRAB_DIR"/; fi
[ "$failed" = 0 ] || vs_wm_report >&2
exit $failed
