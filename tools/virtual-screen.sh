# A virtual screen for running Rastrel as a user sees it: Xvfb with the
# openbox window manager. Sourced by the scripts that drive the program.
#
#   source tools/virtual-screen.sh
#   vs_start NAME SIZE          # e.g. vs_start make-screenshots 1600x1000x24; sets DISPLAY
#   vs_launch PROGRAM [ARG]...  # starts the program; its pid in vs_program_pid
#   vs_wait_window              # waits for the main window; its id in vs_window
#
# Everything started is stopped, newest first, when the sourcing script exits.

vs_name=virtual-screen
vs_work=$(mktemp -d)
vs_pids=()
vs_program_pid=
vs_openbox_pid=
vs_window=

vs_cleanup() {
  local i
  for ((i = ${#vs_pids[@]} - 1; i >= 0; i--)); do
    kill "${vs_pids[i]}" 2>/dev/null || true
    wait "${vs_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$vs_work"
}
trap vs_cleanup EXIT

vs_fail() {
  echo "$vs_name: $*" >&2
  exit 1
}

# vs_start NAME SIZE: the screen and its window manager.
vs_start() {
  vs_name=$1
  local tool
  for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || vs_fail "$tool is not installed"
  done
  # Xvfb picks a free display and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$vs_work/display" 2>"$vs_work/xvfb.log" &
  vs_pids+=($!)
  local _
  for _ in $(seq 1 100); do
    [ -s "$vs_work/display" ] && break
    sleep 0.1
  done
  [ -s "$vs_work/display" ] || { cat "$vs_work/xvfb.log" >&2; vs_fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$vs_work/display")"

  openbox >"$vs_work/openbox.log" 2>&1 &
  vs_pids+=($!)
  vs_openbox_pid=$!
  # Wait (up to about 15 s, for a loaded machine) until the window manager
  # has taken the screen.
  for _ in $(seq 1 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$vs_openbox_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$vs_work/openbox.log" >&2
  vs_fail "openbox did not take the screen"
}

# vs_wm_report: what became of the window manager, for a failure's message.
vs_wm_report() {
  if kill -0 "$vs_openbox_pid" 2>/dev/null; then echo "openbox runs"; else echo "openbox has ended"; fi
  tail -n 5 "$vs_work/openbox.log" 2>/dev/null || true
}

# vs_launch PROGRAM [ARG]...: starts it on the screen, its output kept aside.
vs_launch() {
  [ -x "$1" ] || vs_fail "no program at $1"
  "$@" >"$vs_work/rastrel.log" 2>&1 &
  vs_pids+=($!)
  vs_program_pid=$!
}

# vs_wait_window: waits (up to about 15 s) until the main window, captioned
# "Rastrel ", is mapped, then lets the window manager maximise it and the
# program paint.
vs_wait_window() {
  local _
  for _ in $(seq 1 150); do
    if ! kill -0 "$vs_program_pid" 2>/dev/null; then
      cat "$vs_work/rastrel.log" >&2
      vs_fail "the program ended early"
    fi
    vs_window=$(xdotool search --onlyvisible --name '^Rastrel $' 2>/dev/null | head -n1) &&
      [ -n "$vs_window" ] && break
    sleep 0.1
  done
  [ -n "$vs_window" ] || { cat "$vs_work/rastrel.log" >&2; vs_fail "the main window did not appear within 15 s"; }
  sleep 1
}
