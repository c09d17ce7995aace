"""Reads the program's accessible tree over AT-SPI as a screen reader does
and checks what it is told: the swatches are buttons with a press action
that tell their colour, the comparison is a frame with a canvas, the step
and the guess labels have text and tell each change, and the program's own
objects have their extents in the screen's device pixels.

    accessible_tree.py WINDOW RATIO    (WINDOW: the main window's X id)
"""
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

window, ratio = sys.argv[1], int(sys.argv[2])
failures = []
checks = 0


def check(ok, what):
    global checks
    checks += 1
    if not ok:
        failures.append(what)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "rastrel":
                return app
        time.sleep(0.1)
    sys.exit(f"ratio {ratio}: the program is not on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(app, role, name):
    for node in walk(app):
        try:
            if node.getRoleName() == role and node.name == name:
                return node
        except Exception:
            pass
    return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def actions(node):
    try:
        a = node.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def text(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--window", window, name], check=True)
        time.sleep(0.5)


def window_geometry():
    out = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                         text=True).stdout
    value = {}
    for line in out.splitlines():
        key, _, rest = line.strip().partition(":")
        value[key] = rest.strip()
    return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
            int(value["Width"]), int(value["Height"]))


app = application()
frame = find(app, "frame", "Rastrel ")
check(frame is not None, "the main window is a frame")
if frame is not None:
    # The window's own extents are the X window's, in device pixels. The
    # toolkit holds a window's place in points, so at ratio 2 a window at an
    # odd device pixel (a maximised window's client under openbox's 19-pixel
    # title bar) reads up to one device pixel off.
    check(all(abs(a - b) < ratio for a, b in zip(extents(frame), window_geometry())),
          f"the main window at {extents(frame)}, X says {window_geometry()}")
for name in ("BG Color", "FG Color"):
    swatch = find(app, "push button", name)
    check(swatch is not None, f"{name} is a button")
    if swatch is not None:
        check("Press" in actions(swatch), f"{name} can be pressed: {actions(swatch)}")
        check(swatch.description.startswith("red "), f"{name} tells its colour")
canvas = find(app, "canvas", "Canvas")
check(canvas is not None, "the canvas is a canvas")
if canvas is not None and frame is not None:
    x, y, w, h = extents(canvas)
    fx, fy, fw, fh = extents(frame)
    check(fx <= x and fy <= y and x + w <= fx + fw and y + h <= fy + fh and w > fw // 2,
          f"the canvas at {(x, y, w, h)} lies inside the window at {(fx, fy, fw, fh)}")

# Stepping and guessing, listened to as a screen reader listens.
heard = []


def on_event(event):
    try:
        heard.append((event.type, event.source.name, str(event.any_data)))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert")


def drive():
    time.sleep(1)
    keys("F10", "Right", "g", "Right", "Up", "Return")
    time.sleep(1)
    GLib.idle_add(pyatspi.Registry.stop)


threading.Thread(target=drive, daemon=True).start()
pyatspi.Registry.start()


def said(label):
    return [data for kind, source, data in heard if source == label]


check(any(s.startswith("step 2 of ") for s in said("Current step")),
      f"the step's place is read out: {said('Current step')}")
check("You picked (2, 50). Press Enter to answer, or Up or Down to change." in said("Guess"),
      f"the pixel picked is read out: {said('Guess')}")
check("1 of 1 right" in said("Score"), f"the score is read out: {said('Score')}")
score = find(app, "label", "Score")
check(score is not None and text(score) == "1 of 1 right", "the score label has the score as text")

# The comparison: a frame with a canvas.
keys("ctrl+m")
time.sleep(1)
compare = find(app, "frame", "Compare Circles")
check(compare is not None, "the comparison window is a frame")
if compare is not None:
    view = find(compare, "canvas", "Compared drawings")
    check(view is not None, "the compared drawings are a canvas")

for f in failures:
    print(f"ratio {ratio}: {f}", file=sys.stderr)
print(f"ratio {ratio}: {checks - len(failures)} of {checks} checks passed")
sys.exit(1 if failures else 0)
