#!/usr/bin/env bash
# Runs Rastrel on a virtual screen (Xvfb with the openbox window manager), as
# a user would see it: waits until the main window is mapped, saves a
# screenshot of the whole screen, prints the screenshot's path and ends,
# stopping everything it started.
#
#   run-under-xvfb.sh [screenshot.png] [path/to/rastrel]
#
# The screenshot defaults to /tmp/rastrel-screenshot.png, the program to the
# CI build (build/ci/apps/rastrel).
set -euo pipefail

shot=${1:-/tmp/rastrel-screenshot.png}
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${2:-$root/build/ci/apps/rastrel}
size=${RASTREL_SCREEN:-1280x800x24}

for tool in Xvfb openbox import; do
  command -v "$tool" >/dev/null || { echo "run-under-xvfb: $tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "run-under-xvfb: no program at $program" >&2; exit 1; }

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

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "run-under-xvfb: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Wait (up to about 5 s) until the window manager has taken the screen.
if command -v xprop >/dev/null; then
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
else
  sleep 0.5
fi

"$program" >"$work/rastrel.log" 2>&1 &
pids+=($!)
program_pid=$!

# Wait (up to about 15 s) until the main window, captioned "Rastrel ", is mapped.
mapped=no
for _ in $(seq 1 150); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "run-under-xvfb: the program ended early" >&2
    cat "$work/rastrel.log" >&2
    exit 1
  fi
  if command -v xdotool >/dev/null; then
    xdotool search --onlyvisible --name '^Rastrel $' >/dev/null 2>&1 && { mapped=yes; break; }
  elif xwininfo -root -tree 2>/dev/null | grep -q '"Rastrel "'; then
    mapped=yes
    break
  fi
  sleep 0.1
done
[ "$mapped" = yes ] || { echo "run-under-xvfb: the main window did not appear within 15 s" >&2; exit 1; }
sleep 1  # let the window manager maximise it and the program paint

mkdir -p "$(dirname "$shot")"
import -window root "$shot"
echo "$shot"
