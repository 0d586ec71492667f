#!/usr/bin/env python3
"""Soak: the random walk of MonkeyTest, under the sanitizers, for a given time.

Runs the walk in several processes at once, each with seeds of its own, until the time is up, then
prints what was sent and found: actions, screens reached (and those never reached), crashes and
sanitizer reports, failed checks, listeners left. Exit 0 only when nothing was found and every screen
was reached. Usage: soak.py --minutes 20 [--jobs 6] [--build build-asan]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

SUMMARY = re.compile(r"^random walk: (\d+) actions; screens reached: ([\d ]*); never reached: ([\d ]*|none); "
                     r"listeners left: (-?\d+)$", re.M)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--minutes", type=float, default=20)
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    ap.add_argument("--build", default=os.path.join(source, "build-asan"))
    ap.add_argument("--walks", type=int, default=8, help="walks per process")
    ap.add_argument("--actions", type=int, default=6000, help="actions per walk")
    ap.add_argument("--sizes", default="1024x768,1920x1080,1280x1024,1366x768,800x600,2560x1080")
    ap.add_argument("--first-seed", type=int, default=1000)
    args = ap.parse_args()

    program = os.path.join(args.build, "tests", "test_probe")
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} is missing: build the sanitizer build first (make soak does)")
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "offscreen",
        "LSAN_OPTIONS": f"suppressions={os.path.join(source, 'tests', 'lsan.supp')}:print_suppressions=0",
        "ASAN_OPTIONS": "detect_leaks=1",
        "ORTALIS_MONKEY_WALKS": str(args.walks),
        "ORTALIS_MONKEY_ACTIONS": str(args.actions),
        "ORTALIS_MONKEY_SIZES": args.sizes,
    })
    logs = tempfile.mkdtemp(prefix="ortalis-soak-")
    deadline = time.monotonic() + args.minutes * 60
    seed = args.first_seed
    running = []  # (process, seed, log path)
    actions = runs = crashes = failures = listeners = 0
    reached, never = set(), None
    found = []

    def finish(p, s, path):
        nonlocal actions, runs, crashes, failures, listeners, never
        with open(path, encoding="utf-8", errors="replace") as f:
            out = f.read()
        runs += 1
        m = None
        for m in SUMMARY.finditer(out):
            pass
        if m:
            actions += int(m.group(1))
            reached.update(int(x) for x in m.group(2).split())
            missing = set() if m.group(3) == "none" else {int(x) for x in m.group(3).split()}
            never = missing if never is None else never & missing
            listeners += int(m.group(4))
        if p.returncode < 0 or "Sanitizer" in out or not m:
            crashes += 1
            found.append(f"seeds {s}..: crash or sanitizer report (status {p.returncode}), see {path}")
        elif p.returncode != 0:
            failures += 1
            found.append(f"seeds {s}..: a check failed (status {p.returncode}), see {path}")
        else:
            os.remove(path)

    while True:
        now = time.monotonic()
        while now < deadline and len(running) < args.jobs:
            path = os.path.join(logs, f"seed-{seed}.log")
            with open(path, "w") as log:
                p = subprocess.Popen([program, "--gtest_filter=MonkeyTest.*", "--gtest_brief=1"],
                                     env=dict(env, ORTALIS_MONKEY_SEED=str(seed)), stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=subprocess.STDOUT)
            running.append((p, seed, path))
            seed += args.walks
        if not running:
            break
        time.sleep(0.5)
        for item in [r for r in running if r[0].poll() is not None]:
            running.remove(item)
            finish(*item)
        left = max(0, deadline - time.monotonic())
        print(f"\r{actions} actions, {runs} runs, {crashes} crashes, {failures} failed, "
              f"{int(left)} s left   ", end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)

    never = sorted(never or [])
    print(f"actions sent: {actions}")
    print(f"screens reached: {' '.join(map(str, sorted(reached)))}")
    print(f"screens never reached: {' '.join(map(str, never)) if never else 'none'}")
    print(f"crashes and sanitizer reports: {crashes}")
    print(f"failed checks: {failures}")
    print(f"listeners left: {listeners}")
    for line in found:
        print(line)
    ok = not found and not never and listeners == 0 and actions > 0
    if ok:
        os.rmdir(logs)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
