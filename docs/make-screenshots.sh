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
source "$root/tools/virtual-screen.sh"

vs_start make-screenshots "${RASTREL_SCREEN:-1600x1000x24}"
vs_launch "$program"
vs_wait_window
window=$vs_window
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
