#!/usr/bin/env bash
# Makes the README's screenshot of stepping through a drawing: runs Rastrel
# on a virtual screen (Xvfb with the openbox window manager), drives it from
# the keyboard as a user would (Step Through the start-up circle, Fit
# Drawing, a few steps forward), and saves the whole screen.
#
#   docs/make-screenshots.sh [path/to/rastrel]
#
# The program defaults to the CI build (build/ci/apps/rastrel); the picture
# goes to docs/images/stepping.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/ci/apps/rastrel}
shot=$root/docs/images/stepping.png
size=${RASTREL_SCREEN:-1600x1000x24}

for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "make-screenshots: $tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "make-screenshots: no program at $program" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "make-screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$program" >"$work/rastrel.log" 2>&1 &
pids+=($!)

window=
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --name '^Rastrel $' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "make-screenshots: the main window did not appear" >&2; cat "$work/rastrel.log" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true

keys() {
  xdotool key --window "$window" --delay 150 "$@"
  sleep 0.3
}
keys F10            # Step Through the circle of the start-up values: the panel opens at step 0
keys ctrl+9         # Fit Drawing
for _ in 1 2 3 4 5 6 7; do keys Right; done
sleep 0.5

mkdir -p "$(dirname "$shot")"
import -window root "$shot"
echo "$shot"
