#!/usr/bin/env python3
"""The real program in its real window, on an X server of its own, against the headless probe.

Starts Xvfb on a free display, launches `ortalis` on it, plays a pupil's steps with xdotool and,
after each step, grabs the window and compares it with `ortalis-probe shot` of the same steps at the
same size. Every process started here is stopped here, by its id, whatever happens. Exit codes:
0 passed, 1 failed, 77 skipped (only when no X server can be started, and never on CI).
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77

# Display numbers tried, from the first up; a number whose lock file or socket exists is someone
# else's and is never touched.
FIRST_DISPLAY = 90
DISPLAYS_TRIED = 100

# Bounds of the waits, generous for the AddressSanitizer build under a loaded machine. A passing run
# never waits for them: each wait ends as soon as its condition holds.
SERVER_START = 20.0  # Xvfb answering
WINDOW_START = 90.0  # the program's window mapped
STEP_BUDGET = 60.0  # one step shown and settled
QUIET = 5.0  # a picture unchanged this long, and not the expected one, is a failure
POLL = 0.2  # between two grabs while waiting
SETTLED = 0.4  # the expected picture must still be there this long after it first showed
EXIT_BUDGET = 60.0  # the program gone after its window was closed

# Probe time given to each step: longer than every animation the steps start (panels 0.3 s, press
# feedback 0.4 s, card glow 0.5 s), so the probe shows the state the window settles in.
PROBE_WAIT = 2.0

# Where the pointer rests before the first step: a corner of the background, over no control, so
# that no hover effect depends on where the X server happened to put the pointer.
REST = (2, 3)  # pixels from the left and from the bottom

# The pupil's session, one step a row: what it is called in messages, what the pupil does ("click"
# or "move" the pointer, at the centre of the node; nothing for the launch), and what the probe must
# find once the step is done, so that a step that silently did nothing cannot pass as "the same
# picture on both sides".
STEPS = [
    ("the menu after start-up", None, None, ["expect screen 2"]),
    ("activity 1 opened from the menu", "click", "menu/btAP1", ["expect screen 5"]),
    ("back to the menu by the quit button", "click", "activite/btQuitter", ["expect screen 2"]),
    ("the other-apps panel opened", "click", "titre/btPub", ["expect screen 2", "expect visible showMore/btFermer true"]),
    ("a card glowing under the pointer", "move", "showMore/card6", ["expect visible showMore/card6 true"]),
    ("the other-apps panel closed", "click", "showMore/btFermer", ["expect screen 2", "expect visible titre/btPub true"]),
    ("the about panel opened", "click", "titre/btInfos", ["expect screen 2", "expect visible infos/btFermer true"]),
    ("the about panel closed", "click", "infos/btFermer", ["expect screen 2", "expect visible titre/btInfos true"]),
]

# Lines the program may write on stderr on this server, each as a pattern with its reason. None:
# what Qt would warn about is given to it (a private XDG_RUNTIME_DIR), and with a session bus address
# that leads nowhere Qt's desktop integration stays silent.
ALLOWED_STDERR = []


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def say(text):
    print(text, flush=True)


# ---- Pictures ----------------------------------------------------------------------------------

class Picture:
    """An opaque picture in 8-bit RGB rows, as ImageMagick's raw "rgb:" format writes it."""

    def __init__(self, width, height, rgb):
        if len(rgb) != width * height * 3:
            raise Failure(f"a picture of {width} x {height} has {len(rgb)} bytes, not {width * height * 3}")
        self.width, self.height, self.rgb = width, height, rgb

    def __eq__(self, other):
        return isinstance(other, Picture) and (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def save_png(self, path):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw.append(0)
            raw += self.rgb[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return len(data).to_bytes(4, "big") + body + zlib.crc32(body).to_bytes(4, "big")

        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 6))
                    + chunk(b"IEND", b""))


def differences(expected, actual):
    """Where two pictures of one size differ: count, bounding box, largest channel difference, and a
    picture of the differing pixels in red over a faded copy of the expected one."""
    w, h = expected.width, expected.height
    stride = w * 3
    count, box, worst = 0, None, 0
    marked = bytearray(255 - (255 - b) // 4 for b in expected.rgb)
    for y in range(h):
        a = expected.rgb[y * stride:(y + 1) * stride]
        b = actual.rgb[y * stride:(y + 1) * stride]
        if a == b:
            continue
        for x in range(w):
            i = x * 3
            d = max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
            if d == 0:
                continue
            count += 1
            worst = max(worst, d)
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
            marked[y * stride + i:y * stride + i + 3] = b"\xff\x00\x00"
    return count, box, worst, Picture(w, h, bytes(marked))


# ---- Processes ---------------------------------------------------------------------------------

def _die_with_parent():
    # A child gets SIGTERM if this script is killed outright, so nothing it started outlives it.
    libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Processes:
    """Every process this test starts, stopped by its id in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, env, stdout, stderr):
        p = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                             preexec_fn=_die_with_parent)
        self.started.append(p)
        return p

    def stop(self, p, grace=10.0):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(grace)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def stop_all(self):
        for p in reversed(self.started):
            self.stop(p)


def run(args, env, timeout=60.0, check=True):
    """Runs a short command to its end and returns it finished, its output captured as bytes."""
    try:
        r = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"{args[0]} did not finish in {timeout:.0f} s: {' '.join(args)}")
    if check and r.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({r.returncode}):\n{r.stdout.decode(errors='replace')}"
                      f"{r.stderr.decode(errors='replace')}")
    return r


# ---- The X server ------------------------------------------------------------------------------

def display_taken(n):
    return os.path.lexists(f"/tmp/.X{n}-lock") or os.path.lexists(f"/tmp/.X11-unix/X{n}")


def lock_owner(n):
    try:
        with open(f"/tmp/.X{n}-lock") as f:
            return int(f.read().strip())
    except (OSError, ValueError):
        return None


def start_x_server(width, height, procs, env, tmp):
    """Xvfb on the first free display from FIRST_DISPLAY, no TCP; its display name once it answers."""
    if not shutil.which("Xvfb"):
        raise Skip("Xvfb is not installed (Debian package xvfb)")
    reasons = []
    for n in range(FIRST_DISPLAY, FIRST_DISPLAY + DISPLAYS_TRIED):
        if display_taken(n):
            continue
        log_path = os.path.join(tmp, f"xvfb-{n}.log")
        with open(log_path, "wb") as log:
            # -nocursor: the pointer is never drawn, so it cannot show in a grab; -noreset: the server
            # keeps its state when the last client of a step disconnects.
            server = procs.start(["Xvfb", f":{n}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                  "-nocursor", "-noreset"], env, log, subprocess.STDOUT)
        name = f":{n}"
        deadline = time.monotonic() + SERVER_START
        while time.monotonic() < deadline:
            if server.poll() is not None:
                break
            # Our server holds the lock: the answer below comes from it, not from one started meanwhile.
            if lock_owner(n) == server.pid and run(["xdpyinfo", "-display", name], env, 10, check=False).returncode == 0:
                return name, server
            time.sleep(0.1)
        procs.stop(server)
        with open(log_path, errors="replace") as f:
            text = f.read()
        if "already active" in text or (display_taken(n) and lock_owner(n) != server.pid):
            continue  # another server took this number at the same moment: try the next one
        reasons.append(f":{n}: {text.strip() or 'no answer in time'}")
        break
    raise Skip("no X server could be started: " + ("; ".join(reasons) or "no free display number"))


# ---- The probe ---------------------------------------------------------------------------------

BOUNDS = re.compile(r"^(\S+).*\[(-?[\d.]+), (-?[\d.]+), (-?[\d.]+) x (-?[\d.]+)\]$")


class Probe:
    def __init__(self, path, width, height, env, tmp):
        self.path, self.width, self.height, self.env, self.tmp = path, width, height, env, tmp

    def play(self, lines, seed):
        script = os.path.join(self.tmp, f"steps-{seed}.scn")
        with open(script, "w") as f:
            f.write(f"size {self.width} {self.height}\nseed {seed}\n" + "\n".join(lines) + "\n")
        r = run([self.path, "run", script], self.env, timeout=120, check=False)
        out = r.stdout.decode(errors="replace")
        if r.returncode != 0:
            raise Failure(f"the probe failed on the steps at {self.width} x {self.height}:\n{out}"
                          f"{r.stderr.decode(errors='replace')}")
        return out

    def centres(self, seed):
        """The pixel where the pupil acts at each step after the launch: the centre of the node's
        bounds, rounded half up, read from the probe in the state just before that step. (The
        probe's move takes only a pixel, so a move step is left out of this pass: a hover changes
        no control's place.)"""
        lines = ["start", f"wait {PROBE_WAIT}"]
        paths = [path for _, _, path, _ in STEPS[1:]]
        for _, action, path, _ in STEPS[1:]:
            lines.append(f"dump {path}")
            if action == "click":
                lines += [f"click {path}", f"wait {PROBE_WAIT}"]
        out = self.play(lines, seed)
        found = [BOUNDS.match(line) for line in out.splitlines() if line and not line[0].isspace()]
        found = [m for m in found if m]
        if len(found) != len(paths):
            raise Failure(f"the probe's dumps gave {len(found)} nodes for {len(paths)} steps:\n{out}")
        centres = []
        for p, m in zip(paths, found):
            x, y, w, h = (float(m.group(i)) for i in range(2, 6))
            c = (int(x + w / 2 + 0.5), int(y + h / 2 + 0.5))
            if not (0 <= c[0] < self.width and 0 <= c[1] < self.height):
                raise Failure(f"the centre of {p} is off the screen: {c}")
            centres.append(c)
        return centres

    def shots(self, rest, points, seed):
        """One picture per step, the steps played at the given pixels."""
        files = [os.path.join(self.tmp, f"probe-{seed}-{i}.png") for i in range(len(STEPS))]
        lines = ["start", f"wait {PROBE_WAIT}", f"move {rest[0]} {rest[1]}", f"wait {PROBE_WAIT}"]
        for i, (_, action, _, expectations) in enumerate(STEPS):
            if action:
                lines += [f"{action} {points[i][0]} {points[i][1]}", f"wait {PROBE_WAIT}"]
            lines += expectations + [f"shot {files[i]}"]
        self.play(lines, seed)
        return [read_png(f, self.width, self.height, self.env) for f in files]


def read_png(path, width, height, env):
    # The probe paints on an opaque white ground, so the alpha of its pictures is always full and is
    # dropped here.
    r = run(["stream", "-map", "rgb", "-storage-type", "char", path, "-"], env)
    return Picture(width, height, r.stdout)


# ---- The window --------------------------------------------------------------------------------

class Window:
    """The program's window on our display, driven and grabbed through the X server."""

    def __init__(self, display, env, width, height):
        self.display, self.env, self.width, self.height = display, env, width, height
        self.id = self.app = None

    def find(self, app):
        self.app = app
        deadline = time.monotonic() + WINDOW_START
        while time.monotonic() < deadline:
            if app.poll() is not None:
                raise Failure(f"the program exited ({app.returncode}) before its window showed")
            r = run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)], self.env, check=False)
            ids = r.stdout.decode().split()
            if ids:
                if len(ids) > 1:
                    raise Failure(f"the program shows {len(ids)} windows, not one: {ids}")
                self.id = ids[0]
                return
            time.sleep(0.2)
        raise Failure(f"no window of the program showed in {WINDOW_START:.0f} s")

    def geometry(self):
        r = run(["xdotool", "getwindowgeometry", "--shell", self.id], self.env)
        g = dict(line.split("=", 1) for line in r.stdout.decode().split() if "=" in line)
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def identity(self):
        """The window's class, title and the sizes of its icons, as the desktop reads them."""
        r = run(["xprop", "-id", self.id, "-notype", "WM_CLASS", "_NET_WM_NAME"], self.env)
        props = dict(line.split(" = ", 1) for line in r.stdout.decode().splitlines() if " = " in line)
        icons = run(["xprop", "-id", self.id, "_NET_WM_ICON"], self.env).stdout.decode()
        return props.get("WM_CLASS"), props.get("_NET_WM_NAME"), re.findall(r"Icon \((\d+ x \d+)\)", icons)

    def grab(self):
        # import waits for the pupil to pick a window when the one named is gone: check first.
        self.check_running()
        r = run(["import", "-silent", "-window", self.id, "-depth", "8", "rgb:-"], self.env, timeout=20, check=False)
        if r.returncode != 0:
            self.check_running()
            raise Failure(f"cannot grab the window: {r.stderr.decode(errors='replace').strip()}")
        return Picture(self.width, self.height, r.stdout)

    def check_running(self):
        if self.app.poll() is not None:
            raise Failure(f"the program exited ({self.app.returncode}) while its window was in use")

    def move(self, x, y):
        self.check_running()
        run(["xdotool", "mousemove", "--sync", str(x), str(y)], self.env, timeout=20)

    def click(self, x, y):
        self.move(x, y)
        run(["xdotool", "click", "1"], self.env, timeout=20)

    def close(self):
        """Asks the window to close as a window manager would (WM_DELETE_WINDOW), so the program ends
        through its own path and the sanitizers see a normal exit."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class XEvent(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        d = x11.XOpenDisplay(self.display.encode())
        if not d:
            raise Failure(f"cannot open {self.display} to close the window")
        try:
            ev = XEvent()
            ev.xclient.type = 33  # ClientMessage
            ev.xclient.window = int(self.id)
            ev.xclient.message_type = x11.XInternAtom(d, b"WM_PROTOCOLS", 0)
            ev.xclient.format = 32
            ev.xclient.data[0] = x11.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
            ev.xclient.data[1] = 0  # CurrentTime
            x11.XSendEvent(d, int(self.id), 0, 0, ctypes.byref(ev))
            x11.XFlush(d)
        finally:
            x11.XCloseDisplay(d)


def show(window, step, expected, before, where, size):
    """Waits until the window shows the expected picture and keeps it. Fails once the window has
    held another picture still for QUIET seconds (the window not having reacted yet is no such
    picture: a loaded machine gets the whole budget for that), or when the budget runs out.

    The comparison is exact, every pixel and every channel: with no window manager there is no
    border or decoration, the window's backing store is painted by the same raster painter as the
    probe at device pixel ratio 1 on a white ground, a 24-bit Xvfb keeps 8-bit channels as they are,
    and -nocursor keeps the pointer out of the grabs. So any difference is a real one."""
    def grab():
        try:
            return window.grab()
        except Failure as e:
            raise Failure(f"step \"{step}\" at {size}: {e}")

    deadline = time.monotonic() + STEP_BUDGET
    last, since = None, time.monotonic()
    while True:
        cur = grab()
        if cur == expected:
            time.sleep(SETTLED)
            cur = grab()
            if cur == expected:
                return cur
        now = time.monotonic()
        if cur != last:
            last, since = cur, now
        elif now - since >= QUIET and cur != before:
            break
        if now > deadline:
            break
        time.sleep(POLL)
    os.makedirs(where, exist_ok=True)
    stem = os.path.join(where, re.sub(r"[^a-z0-9]+", "-", step.lower()).strip("-"))
    expected.save_png(stem + "-probe.png")
    last.save_png(stem + "-window.png")
    count, box, worst, marked = differences(expected, last)
    marked.save_png(stem + "-diff.png")
    why = "the window kept changing" if time.monotonic() > deadline else "the window settled on another picture"
    if before is not None and last == before:
        why = "the window did not change after the click"
    region = f"within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if box else "nowhere at the last grab"
    raise Failure(f"step \"{step}\" at {size}: {why}: {count} pixels differ from the probe's picture, "
                  f"{region}, largest channel difference {worst}; pictures in {stem}-{{probe,window,diff}}.png")


# ---- The test ----------------------------------------------------------------------------------

def environment(tmp):
    """The caller's environment without anything that names a display, a bus or Qt settings: the
    processes started here see only what this test created."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY",
                                                    "DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_TYPE")}
    runtime = os.path.join(tmp, "runtime")
    os.mkdir(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    # A session bus that is not there: Qt's desktop integration looks for one and finds nothing,
    # rather than having libdbus launch a bus of its own on our display.
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(runtime, "no-bus")
    return env


def check_stderr(text):
    bad = [line for line in text.splitlines() if line.strip() and not any(re.search(p, line) for p in ALLOWED_STDERR)]
    if bad:
        raise Failure("the program wrote on stderr:\n  " + "\n  ".join(bad[:40]))


def session(args, procs, tmp):
    width, height = (int(v) for v in args.size.lower().split("x"))
    size = f"{width} x {height}"
    base = environment(tmp)
    for tool in ("xdpyinfo", "xdotool", "xprop", "import", "stream"):
        if not shutil.which(tool):
            raise Failure(f"{tool} is not installed (`make test` installs xdotool, x11-utils and imagemagick)")

    # What the window must show at each step, from the probe. The pictures must not depend on the
    # seed (the program seeds from the time) and every step must change the picture.
    probe = Probe(args.probe, width, height, dict(base, QT_QPA_PLATFORM="offscreen"), tmp)
    rest = (REST[0], height - 1 - REST[1])
    points = [None] + probe.centres(1)
    expected = probe.shots(rest, points, 1)
    for i, (pic, other) in enumerate(zip(expected, probe.shots(rest, points, 2))):
        if pic != other:
            raise Failure(f"step \"{STEPS[i][0]}\" at {size} looks different with another seed: "
                          "the real program's picture cannot be predicted")
        if i > 0 and pic == expected[i - 1]:
            raise Failure(f"step \"{STEPS[i][0]}\" at {size} changes nothing on the probe's picture")

    try:
        display, _ = start_x_server(width, height, procs, base, tmp)
    except Skip as e:
        if os.environ.get("CI", "").lower() not in ("", "0", "false", "no"):
            raise Failure(f"{e} (on CI this test must run)")
        raise
    say(f"X server {display} at {size}")
    xenv = dict(base, DISPLAY=display)

    err_path = os.path.join(tmp, "ortalis.stderr")
    with open(err_path, "wb") as err:
        app = procs.start([args.app], dict(xenv, QT_QPA_PLATFORM="xcb"), subprocess.DEVNULL, err)
    window = Window(display, xenv, width, height)
    try:
        window.find(app)
        geometry = window.geometry()
        if geometry != (0, 0, width, height):
            raise Failure(f"the window is {geometry[2]} x {geometry[3]} at {geometry[0]}, {geometry[1]}, "
                          f"not the whole {size} screen")
        # The task bar shows the program by its class and title, with its own icon.
        wm_class, title, icons = window.identity()
        if wm_class != '"ortalis", "Ortalis"' or title != '"Ortalis"' or "48 x 48" not in icons:
            raise Failure(f"the window's class is {wm_class}, its title {title}, its icons {icons}: "
                          "expected \"ortalis\", \"Ortalis\", \"Ortalis\" and a 48 x 48 icon")
        window.move(*rest)
        shown = show(window, STEPS[0][0], expected[0], None, args.artifacts, size)
        say(f"ok: {STEPS[0][0]}")
        for i, (name, action, _, _) in enumerate(STEPS[1:], 1):
            (window.click if action == "click" else window.move)(*points[i])
            shown = show(window, name, expected[i], shown, args.artifacts, size)
            say(f"ok: {name} ({action} at {points[i][0]}, {points[i][1]})")

        window.close()
        try:
            code = app.wait(EXIT_BUDGET)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not exit in {EXIT_BUDGET:.0f} s once its window was closed")
        if code != 0:
            raise Failure(f"the program exited with code {code} once its window was closed")
    finally:
        procs.stop(app)
        with open(err_path, errors="replace") as f:
            errors = f.read()
        if errors:
            say("--- the program's stderr ---\n" + errors.rstrip() + "\n---")
    check_stderr(errors)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--app", required=True, help="the ortalis program")
    parser.add_argument("--probe", required=True, help="the ortalis-probe tool")
    parser.add_argument("--size", required=True, help="screen size, WxH")
    parser.add_argument("--artifacts", required=True, help="folder for the pictures of a failed step")
    args = parser.parse_args()
    args.app, args.probe = os.path.abspath(args.app), os.path.abspath(args.probe)
    shutil.rmtree(args.artifacts, ignore_errors=True)

    # A terminating signal (CTest's timeout, Ctrl-C) unwinds through the clean-up below.
    def interrupted(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, interrupted)

    procs = Processes()
    tmp = tempfile.mkdtemp(prefix="ortalis-e2e-")
    try:
        session(args, procs, tmp)
        say("passed")
        return 0
    except Skip as e:
        say(f"skipped: {e}")
        return SKIP
    except Failure as e:
        say(f"FAILED: {e}")
        return 1
    except OSError as e:
        say(f"FAILED: {e}")
        return 1
    finally:
        procs.stop_all()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
