"""The GUI soak of tools/soak: drives the real program on a virtual screen.

Starts Xvfb and openbox, starts the program and sends it a seeded sequence
of random clicks, drags, keys (access keys, Tab, Enter, Escape, arrows, ...)
and typed texts through xdotool. Every CHECK_EVERY actions it checks that the
program is alive and answers: the process runs, its main window is found and
described by the X server, and the program answers a _NET_WM_PING (which only
its running event loop can do). A clean exit (E&xit, the close box) starts
the program again; a crash, a failed exit or a hang ends the soak with
status 1. Everything started is stopped at the end.

The program runs in the soak's own temporary folder. Random keys never go
into a file dialog, which could save anywhere: as soon as one is active the
soak answers it itself, with Cancel, or with a new file of its own folder
(which must then exist) or, to open, a scenario saved there before.

    soak.py PROGRAM SECONDS [SEED]
"""

import glob
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter, deque

from Xlib import X, display, protocol

CHECK_EVERY = 50
PING_TIMEOUT = 10.0  # seconds for one answer; three misses in a row are a hang
SCREEN = "1280x800x24"
TITLE = "^Rastrel $"

KEYS = [
    "alt+f", "alt+d", "alt+r", "alt+l", "alt+c", "alt+m", "alt+o",
    "Tab", "shift+Tab", "Return", "Escape", "space",
    "Up", "Down", "Left", "Right", "Page_Up", "Page_Down", "Home", "End",
    "BackSpace", "Delete", "c", "l", "m", "x", "ctrl+a", "ctrl+z",
    "F9", "F10", "alt+v", "ctrl+plus", "ctrl+equal", "ctrl+minus", "ctrl+0", "ctrl+9",
    "F11", "g", "ctrl+m", "ctrl+c", "ctrl+s", "ctrl+shift+s", "ctrl+o",
]
# The keys that open a file dialog, after which the soak waits for it.
DIALOG_KEYS = {"ctrl+s", "ctrl+shift+s", "ctrl+o"}
# The file dialogs by title, and whether they save.
FILE_DIALOGS = {"Save Picture": True, "Save Scenario As": True, "Export Steps": True,
                "Open Scenario": False}
SCENARIO_SUFFIX = ".rastrel.json"
TEXTS = [
    "0", "12", "-7", "300", "12.5", "-0.5", "1e9", "32767", "-32768", "32768",
    "+5", " 5", "5.0", "abc", "-", "", "<b>7</b>", "<font color=red>9</font>",
    "&amp;", "1,5", "\u00fcn\u00ef", "9" * 120, "-" * 60,
]


class SoakFailure(Exception):
    pass


def log(message):
    print("soak: " + message, flush=True)


class Screen:
    """Xvfb with openbox, and the X connection the checks use."""

    def __init__(self):
        self.procs = []
        self.x = None

    def start(self, work):
        read_end, write_end = os.pipe()
        xvfb_log = open(os.path.join(work, "xvfb.log"), "w")
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=xvfb_log, stderr=xvfb_log))
        os.close(write_end)
        ready, _, _ = select.select([read_end], [], [], 15)
        number = os.read(read_end, 64).decode().strip() if ready else ""
        os.close(read_end)
        if not number:
            raise SoakFailure("Xvfb did not start")
        self.name = ":" + number
        os.environ["DISPLAY"] = self.name
        self.x = display.Display(self.name)
        self.root = self.x.screen().root
        self.wm_protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.x.intern_atom("_NET_WM_PING")
        wm_check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        ob_log = open(os.path.join(work, "openbox.log"), "w")
        self.procs.append(subprocess.Popen(["openbox"], stdout=ob_log, stderr=ob_log))
        for _ in range(100):
            if self.root.get_full_property(wm_check, X.AnyPropertyType):
                break
            time.sleep(0.1)
        else:
            raise SoakFailure("openbox did not take the screen")
        # The answers to pings come to the root window, for clients that
        # watch its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.x.sync()
        self.stamp = 1

    def ping(self, window_id):
        """True when the client of the window answers a _NET_WM_PING in time."""
        self.stamp += 1
        window = self.x.create_resource_object("window", window_id)
        event = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.ping_atom, self.stamp, window_id, 0, 0]))
        window.send_event(event, event_mask=0)
        self.x.flush()
        deadline = time.monotonic() + PING_TIMEOUT
        while True:
            while self.x.pending_events():
                e = self.x.next_event()
                if e.type == X.ClientMessage and e.client_type == self.wm_protocols:
                    data = e.data[1]
                    if data[0] == self.ping_atom and data[1] == self.stamp:
                        return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.x.fileno()], [], [], left)

    def stop(self):
        if self.x:
            self.x.close()
        for proc in reversed(self.procs):
            stop_process(proc)


def stop_process(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def run(command, timeout=10):
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise SoakFailure("no answer within %d s from: %s" % (timeout, " ".join(command)))


class Program:
    def __init__(self, path, work):
        self.path = path
        self.work = work
        self.proc = None
        self.window = None
        self.starts = 0

    def start(self):
        self.starts += 1
        log_file = open(os.path.join(self.work, "rastrel-%d.log" % self.starts), "w")
        env = dict(os.environ, HOME=self.work)
        self.proc = subprocess.Popen([self.path], stdout=log_file, stderr=log_file,
                                     cwd=self.work, env=env)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.check_running()
            self.window = self.find_window()
            if self.window:
                time.sleep(0.5)  # maximised and painted
                return
            time.sleep(0.1)
        raise SoakFailure("the main window did not appear within 20 s")

    def find_window(self):
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", TITLE])
        ids = found.stdout.split()
        return int(ids[0]) if ids else None

    def check_running(self):
        """Raises when the program ended other than by a clean exit; returns
        False after a clean exit, True while it runs."""
        status = self.proc.poll()
        if status is None:
            return True
        if status == 0:
            return False
        how = "was killed by signal %d" % -status if status < 0 else "exited with status %d" % status
        raise SoakFailure("the program " + how)

    def log_tail(self):
        try:
            with open(os.path.join(self.work, "rastrel-%d.log" % self.starts)) as f:
                return f.read()[-4000:]
        except OSError:
            return ""


class Driver:
    def __init__(self, screen, program, rng):
        self.screen = screen
        self.program = program
        self.rng = rng
        self.kinds = Counter()
        self.windows = Counter()  # the active window's title at each click
        self.recent = deque(maxlen=20)
        self.width, self.height = (int(v) for v in SCREEN.split("x")[:2])
        self.dialogs = Counter()  # the file dialogs met, by title and answer
        self.saved = 0

    def active(self):
        """The active window's xwininfo and title."""
        active = run(["xdotool", "getactivewindow"]).stdout.strip()
        info = run(["xwininfo", "-id", active]).stdout if active.isdigit() else ""
        title = info.split('"')[1] if info.count('"') >= 2 else "(none)"
        return info, title

    def area(self):
        """The active window's client area, or the whole screen."""
        info, title = self.active()
        self.windows[title] += 1
        values = {}
        for line in info.splitlines():
            name, _, value = line.strip().partition(":")
            values[name] = value.strip()
        try:
            x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
            w, h = int(values["Width"]), int(values["Height"])
        except (KeyError, ValueError):
            return 0, 0, self.width, self.height
        if w <= 0 or h <= 0:
            return 0, 0, self.width, self.height
        return x, y, w, h

    def point(self, anywhere):
        x, y, w, h = (0, 0, self.width, self.height) if anywhere else self.area()
        # One draw per coordinate whatever the window's size, so that a replay
        # keeps to the same sequence.
        px = min(max(x + int(self.rng.random() * w), 0), self.width - 1)
        py = min(max(y + int(self.rng.random() * h), 0), self.height - 1)
        return px, py

    def act(self):
        r = self.rng
        kind = r.choices(["click", "screen-click", "drag", "key", "type", "paste"],
                         weights=[34, 4, 6, 34, 16, 6])[0]
        if kind in ("click", "screen-click"):
            x, y = self.point(kind == "screen-click")
            button = r.choices(["1", "3"], weights=[9, 1])[0]
            repeat = r.choices(["1", "2"], weights=[9, 1])[0]
            what = "click %s x%s at %d,%d" % (button, repeat, x, y)
            command = ["xdotool", "mousemove", str(x), str(y),
                       "click", "--repeat", repeat, "--delay", "40", button]
        elif kind == "drag":
            (x0, y0), (x1, y1) = self.point(False), self.point(False)
            what = "drag %d,%d to %d,%d" % (x0, y0, x1, y1)
            command = ["xdotool", "mousemove", str(x0), str(y0), "mousedown", "1",
                       "mousemove", str(x1), str(y1), "mouseup", "1"]
        elif kind == "key":
            key = r.choice(KEYS)
            what = "key " + key
            command = ["xdotool", "key", "--clearmodifiers", "--delay", "5", key]
        elif kind == "type":
            text = r.choice(TEXTS)
            what = "type %r" % text
            command = ["xdotool", "type", "--delay", "2", "--", text]
        else:
            # Copies the field's text and pastes it three times: long values
            # quickly, up to what a field holds.
            what = "paste x3"
            command = ["xdotool", "key", "--clearmodifiers", "--delay", "5", "ctrl+a", "ctrl+c", "End",
                       "ctrl+v", "ctrl+v", "ctrl+v"]
        self.kinds[kind] += 1
        self.recent.append(what)
        run(command, timeout=30)
        self.answer_file_dialog(wait=kind == "key" and key in DIALOG_KEYS)
        if r.random() < 0.2:
            time.sleep(r.uniform(0, 0.05))

    def answer_file_dialog(self, wait):
        """Answers a file dialog that is active (or, with `wait`, that comes
        up within two seconds): Cancel, or a file of the soak's folder."""
        deadline = time.monotonic() + (2 if wait else 0)
        while True:
            _, title = self.active()
            if title in FILE_DIALOGS or time.monotonic() >= deadline:
                break
            time.sleep(0.05)
        if title not in FILE_DIALOGS:
            return
        saving = FILE_DIALOGS[title]
        scenarios = sorted(glob.glob(os.path.join(self.program.work, "*" + SCENARIO_SUFFIX)))
        if self.rng.random() < 0.5 or (not saving and not scenarios):
            self.dialogs[title + ": cancel"] += 1
            self.recent.append("cancel " + title)
            run(["xdotool", "key", "--clearmodifiers", "Escape"])
        elif saving:
            self.saved += 1
            stem = os.path.join(self.program.work, "soak-%d" % self.saved)
            self.dialogs[title + ": save"] += 1
            self.recent.append("save %s as %s" % (title, stem))
            self.type_file_name(stem)
            deadline = time.monotonic() + 5
            while not glob.glob(stem + ".*"):
                if time.monotonic() >= deadline:
                    raise SoakFailure("%s wrote no file %s.*" % (title, stem))
                time.sleep(0.05)
        else:
            path = self.rng.choice(scenarios)
            self.dialogs[title + ": open"] += 1
            self.recent.append("open " + path)
            self.type_file_name(path)
        # The dialog must be gone, and no other file dialog there instead.
        deadline = time.monotonic() + 5
        while self.active()[1] in FILE_DIALOGS:
            if time.monotonic() >= deadline:
                raise SoakFailure("the dialog %r is still open after it was answered" % title)
            time.sleep(0.05)

    def type_file_name(self, path):
        run(["xdotool", "key", "--clearmodifiers", "ctrl+a"])
        run(["xdotool", "type", "--delay", "2", "--", path])
        run(["xdotool", "key", "--clearmodifiers", "Return"])

    def check(self):
        """Alive and answering; a clean exit starts the program again."""
        if not self.program.check_running():
            log("the program exited cleanly after: %s; starting it again" % self.recent[-1])
            self.program.start()
            return
        window = self.program.find_window() or self.program.window
        if run(["xwininfo", "-id", str(window)]).returncode != 0:
            if not self.program.check_running():
                return self.check()
            raise SoakFailure("the main window is gone while the program runs")
        for _ in range(3):
            if self.screen.ping(window):
                return
            if not self.program.check_running():
                return self.check()
        raise SoakFailure("the program did not answer for %d s" % (3 * PING_TIMEOUT))


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    program_path, seconds = argv[1], float(argv[2])
    seed = int(argv[3]) if len(argv) == 4 else random.SystemRandom().randrange(1, 2**31)
    log("seed %d (replay: tools/soak %s %d)" % (seed, argv[2], seed))
    rng = random.Random(seed)

    def stop_on_signal(number, _frame):
        raise SoakFailure("stopped by signal %d" % number)

    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGINT, stop_on_signal)

    work = tempfile.mkdtemp(prefix="rastrel-soak-")
    screen = program = None
    actions = checks = 0
    driver = None
    try:
        screen = Screen()
        screen.start(work)
        program = Program(program_path, work)
        program.start()
        driver = Driver(screen, program, rng)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            driver.act()
            actions += 1
            if actions % CHECK_EVERY == 0:
                driver.check()
                checks += 1
                if checks % 10 == 0:
                    log("%d actions, all checks passed" % actions)
            elif not program.check_running():
                driver.check()
        driver.check()
        checks += 1
        log("%d actions (%s), %d checks, %d start(s) of the program: passed"
            % (actions, ", ".join("%s %d" % kv for kv in sorted(driver.kinds.items())),
               checks, program.starts))
        log("clicks and drags went to: "
            + ", ".join("%r %d" % kv for kv in driver.windows.most_common()))
        log("file dialogs: "
            + (", ".join("%s %d" % kv for kv in sorted(driver.dialogs.items())) or "none"))
        return 0
    except SoakFailure as failure:
        log("FAILED after %d actions: %s" % (actions, failure))
        if driver:
            log("last actions: " + "; ".join(driver.recent))
        if program:
            tail = program.log_tail()
            if tail:
                log("program output:\n" + tail)
        log("replay: tools/soak %s %d" % (argv[2], seed))
        return 1
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        if program and program.proc:
            stop_process(program.proc)
        if screen:
            screen.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
