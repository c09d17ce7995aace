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
root=$(cd "$(dirname "$0")/.." && pwd)
program=${2:-$root/build/ci/apps/rastrel}
source "$root/tools/virtual-screen.sh"

vs_start run-under-xvfb "${RASTREL_SCREEN:-1280x800x24}"
vs_launch "$program"
vs_wait_window

mkdir -p "$(dirname "$shot")"
import -window root "$shot"
echo "$shot"
