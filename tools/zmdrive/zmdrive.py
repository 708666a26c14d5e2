#!/usr/bin/env python3
"""Drives the game under Xvfb with a player's mouse clicks and keys.

    zmdrive.py start [--build DIR] [--data DIR] [--display :30] [--wait S]
    zmdrive.py click X Y [--right] [--double]
    zmdrive.py move X Y
    zmdrive.py key KEY...           (xdotool key names: Escape, ctrl+s, 4, shift+alt+v)
    zmdrive.py type TEXT
    zmdrive.py shot FILE.png
    zmdrive.py stop

The game reads the mouse as relative motion and scales each motion record by
the detail level's mouse speed, (level - 1) / 9 + 0.5 truncated, doubled from
8 pixels up. So the driver first pushes the cursor into the top left corner
and then moves it in raw steps whose scaled size is known, one xdotool call
per step (chained moves are merged into one record). It keeps the cursor's
place in its state file between calls; ZMDRIVE_STATE names another state file
for a second game on another display.

Needs Xvfb, xdotool and ImageMagick's import.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STATE = os.environ.get("ZMDRIVE_STATE", os.path.join(tempfile.gettempdir(), "zmdrive-state.json"))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Raw steps and the cursor pixels they move at the default detail level 5
# (speed 0.944...): a raw 2 to 8 moves 1 to 7 pixels, a raw 100 moves 94,
# doubled to 188.
BIG_RAW, BIG_PIXELS = 100, 188


def load_state():
    try:
        with open(STATE) as f:
            return json.load(f)
    except OSError:
        sys.exit("zmdrive: no game started (run start first)")


def save_state(state):
    with open(STATE, "w") as f:
        json.dump(state, f)


def xdo(state, *args):
    env = dict(os.environ, DISPLAY=state["display"])
    subprocess.run(["xdotool", *args], env=env, check=True)


def step(state, dx, dy):
    xdo(state, "mousemove_relative", "--", str(dx), str(dy))
    time.sleep(0.012)


def raw_steps(pixels):
    """Raw steps whose scaled sizes add up to the pixel distance (sign kept)."""
    sign = -1 if pixels < 0 else 1
    left = abs(pixels)
    out = []
    while left >= BIG_PIXELS:
        out.append(sign * BIG_RAW)
        left -= BIG_PIXELS
    while left >= 7:
        out.append(sign * 8)
        left -= 7
    if left:
        out.append(sign * (left + 1))
    return out


def home(state):
    for _ in range(8):
        step(state, -BIG_RAW, -BIG_RAW)
    state["x"], state["y"] = 0, 0


def move_to(state, x, y):
    if not state.get("homed"):
        home(state)
        state["homed"] = True
    xs = raw_steps(x - state["x"])
    ys = raw_steps(y - state["y"])
    for i in range(max(len(xs), len(ys))):
        # x and y in separate records, so each is scaled on its own.
        if i < len(xs):
            step(state, xs[i], 0)
        if i < len(ys):
            step(state, 0, ys[i])
    state["x"], state["y"] = x, y
    save_state(state)
    time.sleep(0.15)


def cmd_start(a):
    build = os.path.abspath(a.build or os.path.join(ROOT, "build", "release"))
    data = os.path.abspath(a.data or os.path.join(build, "sample-data"))
    # The launcher puts the math library build in place and starts the game.
    game = os.path.join(build, "bin", a.program)
    if not os.path.exists(game):
        sys.exit("zmdrive: no program at " + game)
    xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", a.screen + "x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    time.sleep(1.0)
    # The game allows one running copy per runtime folder.
    runtime = tempfile.mkdtemp(prefix="zmdrive-run-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, DISPLAY=a.display, XDG_RUNTIME_DIR=runtime, SDL_VIDEODRIVER="x11",
               ALSOFT_DRIVERS="null")
    log = open(os.path.join(runtime, "game.log"), "w")
    game_proc = subprocess.Popen([game] + a.arg, cwd=data, env=env, stdout=log, stderr=subprocess.STDOUT,
                                 start_new_session=True)
    state = {"display": a.display, "xvfb": xvfb.pid, "game": game_proc.pid, "runtime": runtime,
             "x": 0, "y": 0, "homed": False}
    save_state(state)
    time.sleep(a.wait)
    # The launcher hands over to the game in its own session.
    alive = subprocess.run(["pgrep", "-s", str(game_proc.pid)], stdout=subprocess.DEVNULL).returncode == 0
    if not alive:
        sys.exit("zmdrive: the game ended at start; see " + log.name)
    print("zmdrive: game %d on %s, log %s" % (game_proc.pid, a.display, log.name))


def cmd_click(a):
    state = load_state()
    if a.absolute:
        # Windows that take the pointer as it is (ZMSetup's dialogs).
        xdo(state, "mousemove", str(a.x), str(a.y))
        time.sleep(0.1)
    else:
        move_to(state, a.x, a.y)
    button = "3" if a.right else "1"
    if a.double:
        xdo(state, "click", "--repeat", "2", "--delay", "90", button)
    else:
        xdo(state, "mousedown", button)
        time.sleep(0.08)
        xdo(state, "mouseup", button)
    time.sleep(0.2)


def cmd_move(a):
    move_to(load_state(), a.x, a.y)


def cmd_key(a):
    state = load_state()
    for k in a.keys:
        xdo(state, "key", "--delay", "80", k)
        time.sleep(0.15)


def cmd_type(a):
    xdo(load_state(), "type", "--delay", "60", a.text)


def cmd_shot(a):
    state = load_state()
    env = dict(os.environ, DISPLAY=state["display"])
    subprocess.run(["import", "-window", "root", a.file], env=env, check=True)
    print(a.file)


def cmd_stop(_):
    state = load_state()
    for key in ("game", "xvfb"):
        try:
            os.killpg(state[key], signal.SIGTERM)
        except OSError:
            pass
    time.sleep(0.5)
    shutil.rmtree(state["runtime"], ignore_errors=True)
    os.remove(STATE)


def main():
    p = argparse.ArgumentParser(description="Drives the game under Xvfb.")
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("start")
    s.add_argument("--build")
    s.add_argument("--data")
    s.add_argument("--display", default=":30")
    s.add_argument("--wait", type=float, default=8.0)
    # The program of bin/ to start (the launcher, or ZMSetup) and the screen size.
    s.add_argument("--program", default="zelmora")
    s.add_argument("--screen", default="800x600")
    s.add_argument("--arg", action="append", default=[], help="an argument for the program (repeatable)")
    s.set_defaults(run=cmd_start)
    c = sub.add_parser("click")
    c.add_argument("x", type=int)
    c.add_argument("y", type=int)
    c.add_argument("--right", action="store_true")
    c.add_argument("--double", action="store_true")
    c.add_argument("--absolute", action="store_true", help="move the pointer to x, y on the screen")
    c.set_defaults(run=cmd_click)
    m = sub.add_parser("move")
    m.add_argument("x", type=int)
    m.add_argument("y", type=int)
    m.set_defaults(run=cmd_move)
    k = sub.add_parser("key")
    k.add_argument("keys", nargs="+")
    k.set_defaults(run=cmd_key)
    t = sub.add_parser("type")
    t.add_argument("text")
    t.set_defaults(run=cmd_type)
    h = sub.add_parser("shot")
    h.add_argument("file")
    h.set_defaults(run=cmd_shot)
    sub.add_parser("stop").set_defaults(run=cmd_stop)
    a = p.parse_args()
    a.run(a)


if __name__ == "__main__":
    main()
