#!/usr/bin/env bash
# What a screen reader and a magnifier get of the program over the
# accessibility bus (AT-SPI), read as they read it: the program runs on a
# virtual screen with an accessibility bus of its own, at a device pixel
# ratio of 1 and of 2, and accessible-tree.py walks its tree, listens to its
# events while the keys drive it, and checks them.
#
#   tests/screen/accessible-tree.sh path/to/rastrel
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tools/virtual-screen.sh"
for tool in dbus-launch /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || vs_fail "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || vs_fail "python3-pyatspi is not installed"

vs_start accessible-tree 3200x2000x24
# A session bus and an accessibility bus of this run's own.
eval "$(dbus-launch --sh-syntax)"
vs_pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
vs_pids+=($!)
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

status=0
for ratio in 1 2; do
  QT_SCALE_FACTOR=$ratio vs_launch "$program"
  vs_wait_window
  /usr/bin/python3 "$here/accessible_tree.py" "$vs_window" "$ratio" || status=1
  kill "$vs_program_pid" 2>/dev/null || true
  wait "$vs_program_pid" 2>/dev/null || true
done
exit $status
