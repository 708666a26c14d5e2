#!/usr/bin/env python3
"""A first restaurant day played on ZM under Xvfb with a player's clicks and keys.

    first_day.py --build DIR [--data DIR] [--out DIR]

Copies the game program and the kit's data folder to a folder of its own,
starts the game on a free display through tools/zmdrive/zmdrive.py and plays
the steps below. Each step dumps the screen and fails, naming itself, when
nothing changed in the rectangle where its screen draws against the dump
before it. At the end the quick save is read with `zmsim --report`. The
dumps stay in the out folder (printed on a failure); the copies go.
"""
import argparse
import os
import shlex
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ZMDRIVE = os.path.join(ROOT, "tools", "zmdrive", "zmdrive.py")


class StepFailed(Exception):
    pass


class Game:
    """The game on its own display, driven through zmdrive."""

    def __init__(self, out, build, data):
        self.out = out
        self.build = build
        self.state = os.path.join(out, "zmdrive.json")
        self.env = dict(os.environ, ZMDRIVE_STATE=self.state)
        # The game's own messages go to its log; leaks are the other tests' business.
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"
        self.env.pop("SDL_VIDEODRIVER", None)
        self.root = os.path.join(out, "game")
        self.data = os.path.join(self.root, "data")
        self.dumps = []
        self.started = False
        self.log = None
        self._copy(data)

    def _copy(self, data):
        shutil.rmtree(self.root, ignore_errors=True)
        os.makedirs(os.path.join(self.root, "bin"))
        program_dir = os.path.join(self.build, "bin")
        for name in os.listdir(program_dir):
            if name == "ZM" or name.startswith("MVX_"):
                shutil.copy2(os.path.join(program_dir, name), os.path.join(self.root, "bin", name))
        shutil.copytree(data, self.data)
        config = os.path.join(self.data, "CONFIG.DAT")
        if os.path.exists(config):
            os.remove(config)

    def drive(self, *args, check=True):
        r = subprocess.run([sys.executable, ZMDRIVE, *args], env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        if check and r.returncode != 0:
            raise StepFailed("zmdrive %s: %s" % (" ".join(args), r.stdout.strip()))
        return r.stdout

    def start(self, display, wait):
        for attempt in range(2):
            r = subprocess.run([sys.executable, ZMDRIVE, "start", "--build", self.root, "--data", self.data,
                                "--program", "ZM", "--display", display, "--wait", str(wait)],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            self.started = r.returncode == 0
            if self.started:
                time.sleep(2)
                if self.alive():
                    return
            # The first start may only put the math library build in place and end.
            self.keep_log("start%d" % attempt)
            self.drive("stop", check=False)
            self.started = False
        raise StepFailed("the game did not start: " + r.stdout.strip())

    def _runtime_log(self):
        import json
        try:
            with open(self.state) as f:
                return os.path.join(json.load(f)["runtime"], "game.log")
        except (OSError, KeyError, ValueError):
            return None

    def keep_log(self, tag="game"):
        log = self._runtime_log()
        if log and os.path.exists(log):
            shutil.copy(log, os.path.join(self.out, tag + ".log"))

    def alive(self):
        import json
        try:
            with open(self.state) as f:
                pid = json.load(f)["game"]
        except (OSError, KeyError, ValueError):
            return False
        return subprocess.run(["pgrep", "-s", str(pid)], stdout=subprocess.DEVNULL).returncode == 0

    def click(self, x, y, double=False, right=False):
        # The game may put its cursor elsewhere (the fast forward's end, a
        # screen's open): each click starts again from the corner.
        import json
        with open(self.state) as f:
            state = json.load(f)
        state["homed"] = False
        with open(self.state, "w") as f:
            json.dump(state, f)
        args = ["click", str(x), str(y)]
        if double:
            args.append("--double")
        if right:
            args.append("--right")
        self.drive(*args)

    def key(self, *keys):
        self.drive("key", *keys)

    def shot(self, name):
        path = os.path.join(self.out, "%02d-%s.png" % (len(self.dumps), name))
        self.drive("shot", path)
        self.dumps.append(path)
        return path

    def stop(self):
        if self.started:
            self.keep_log()
            self.drive("stop", check=False)
            self.started = False

    def remove_copies(self):
        shutil.rmtree(self.root, ignore_errors=True)


def region_pixels(png, box):
    x, y, w, h = box
    r = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8",
                        "rgb:-"], stdout=subprocess.PIPE, check=True)
    return r.stdout


def changed_share(before, after, box):
    """The share of the box's pixels whose colour differs between the dumps."""
    a, b = region_pixels(before, box), region_pixels(after, box)
    n = min(len(a), len(b)) // 3
    if n == 0:
        return 0.0
    differ = sum(1 for i in range(0, n * 3, 3) if a[i:i + 3] != b[i:i + 3])
    return differ / n


def free_display():
    """A display number from the process id that no X server holds."""
    base = 200 + os.getpid() % 500
    for n in range(base, base + 200):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return ":%d" % n
    raise StepFailed("no free display")


def report(build, data, game_file):
    zmsim = os.path.join(build, "bin", "zmsim")
    r = subprocess.run([zmsim, "--data", data, "--report", game_file], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, text=True, encoding="latin-1",
                       env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    if r.returncode != 0:
        raise StepFailed("zmsim --report %s ended with %d: %s" % (game_file, r.returncode, r.stderr.strip()))
    lines = []
    for line in r.stdout.splitlines():
        fields = {}
        for pair in shlex.split(line):
            key, _, value = pair.partition("=")
            fields[key] = value
        lines.append(fields)
    return r.stdout, lines


# Where the screens draw at 800 x 600 (x, y, width, height).
TITLE_BUTTONS = (294, 342, 212, 180)
SETUP_LEFT = (0, 60, 248, 510)
CITY_VIEW = (0, 24, 800, 537)
OPENING_BOX = (216, 228, 370, 146)
STAFF_PANEL = (8, 32, 208, 520)
HIRE_LIST = (230, 78, 406, 246)
STAFF_FIGURE = (8, 100, 208, 130)
NOTICE_BOX = (244, 200, 312, 150)
MENU_BOOK = (127, 85, 545, 360)
RECIPE_BOOK = (84, 96, 631, 407)
RECIPE_TOP = (84, 96, 631, 120)
BEVERAGE_PANEL = (268, 170, 263, 260)
LICENCE_BOX = (250, 225, 300, 150)
SUPPLIER_BUTTONS = (514, 131, 16, 32)
BAR_DATE = (352, 566, 90, 14)
TOP_CASH = (0, 0, 100, 22)
REPORT_BOOK = (0, 24, 800, 537)
OPTION_MENU = (576, 320, 224, 240)
CONFIRM_BOX = (244, 225, 311, 150)
PROCEED_GREEN = bytes((60, 154, 64))  # the kit's Proceed button at (490, 450)
MENU_BUTTON = bytes((52, 120, 135))  # the in-game menu's Main Menu row at (700, 460)
MONTH_REPORT = (100, 96, 600, 408)
# Boxes that take all input: their name, the colours that show one, where
# it is answered.
BOXES = [
    ("guest's dialogue", [(20, 470, (110, 140, 180)), (400, 470, (110, 140, 180))], (370, 520)),
    ("satisfaction level-up box", [(205, 400, (96, 128, 160)), (595, 200, (96, 128, 160)),
                                   (300, 240, (240, 192, 64))], (574, 421)),
]
# Kit colours inside the screens: a notice box's text field, the recipe page.
NOTICE = (400, 262, (244, 236, 216))
RECIPE_PAGE = (150, 250, (106, 74, 42))


class Play:
    def __init__(self, game, args):
        self.game = game
        self.args = args
        self.last = None

    # The dump `name`: the box must have changed against the dump before and,
    # with `look` (x, y, colour), show its screen's own colour there: the 3D
    # view behind a panel changes by itself.
    def check(self, name, box, least=0.02, look=None):
        shot = self.game.shot(name)
        if self.last is not None:
            share = changed_share(self.last, shot, box)
            if share < least:
                raise StepFailed("%s: nothing changed where its screen draws (%d,%d %dx%d): %.1f%% of the "
                                 "pixels" % ((name,) + box + (share * 100,)))
        if look is not None and not looks(shot, look):
            x, y, colour = look
            got = tuple(region_pixels(shot, (x, y, 1, 1)))
            raise StepFailed("%s: its screen is not there: (%d,%d) is %s, not %s" % (name, x, y, got, colour))
        self.last = shot
        return shot

    def wait(self, seconds):
        time.sleep(seconds * self.args.slow)

    # 1. The title menu; Sandbox; the set-up's two pages and its start.
    def title_to_free_game(self):
        self.check("title", TITLE_BUTTONS, look=(396, 380, (32, 48, 72)))
        self.game.click(396, 426)  # Sandbox
        self.wait(6)
        self.check("setup-player", TITLE_BUTTONS)
        self.game.click(200, 548)  # Next
        self.wait(2)
        self.check("setup-restaurant", SETUP_LEFT)
        self.game.click(200, 548)  # Start
        self.wait(14)
        self.start_cash = self.check("city", CITY_VIEW)

    # 2. Into the player's restaurant (space), then the bottom bar's open button.
    def grand_opening(self):
        self.game.key("space")
        self.wait(3)
        self.game.click(605, 578)
        self.wait(0.5)
        self.check("grand-opening", OPENING_BOX, look=(450, 320, (240, 232, 216)))
        self.wait(3)

    # 3. The staff screen's hire page: the first chef, then the first waiter.
    def hire_chef_and_waiter(self):
        self.game.click(237, 578)  # staff
        self.wait(2)
        self.check("staff", STAFF_PANEL, look=(100, 300, (32, 48, 72)))
        self.game.click(183, 245)  # hire
        self.wait(2)
        self.check("hire-list", HIRE_LIST, look=(300, 88, (128, 92, 32)))
        self.game.click(131, 219)  # yes, for the chef shown
        self.wait(2)
        self.check("chef-hired", NOTICE_BOX, look=NOTICE)
        self.game.click(522, 318)  # OK
        self.wait(1)
        self.game.click(602, 86)  # the chef group folded, so the waiters show
        self.wait(1)
        self.game.click(300, 207)  # the first waiter
        self.wait(2)
        self.check("waiter-chosen", STAFF_FIGURE)
        self.game.click(131, 246)  # yes
        self.wait(2)
        self.check("waiter-hired", NOTICE_BOX, look=NOTICE)
        self.game.click(522, 318)  # OK
        self.wait(1)
        self.game.click(197, 41)  # close
        self.wait(1)

    # 4. The food menu book's add button opens the recipe book: the main
    # course and the dessert go on the menu at their prices; back in the
    # book, a beer from the beverage panel (with the licence).
    def menu_of_two_dishes_and_a_drink(self):
        self.game.key("F4")
        self.wait(4)
        self.check("menu-book", MENU_BOOK, look=(540, 300, (200, 144, 96)))
        self.game.click(602, 479)  # add
        self.wait(4)
        self.check("recipe-book", RECIPE_BOOK, look=RECIPE_PAGE)
        self.game.click(260, 476)  # to the menu
        self.wait(2)
        self.check("main-added", NOTICE_BOX, look=NOTICE)
        self.game.click(522, 343)  # OK
        self.wait(1)
        self.game.click(343, 119)  # desserts
        self.wait(2)
        self.check("dessert", RECIPE_TOP)
        self.game.click(260, 476)  # to the menu
        self.wait(2)
        self.game.click(522, 343)  # OK
        self.wait(1)
        self.game.click(295, 476)  # back to the menu book
        self.wait(4)
        self.check("menu-dishes", MENU_BOOK)
        self.game.click(562, 479)  # beverages
        self.wait(3)
        self.check("beverages", BEVERAGE_PANEL, look=(400, 360, (106, 90, 74)))
        self.game.click(289, 244)  # beer
        self.wait(1)
        self.game.click(477, 404)  # OK
        self.wait(2)
        self.check("licence", LICENCE_BOX, look=NOTICE)
        self.game.click(489, 343)  # buy it
        self.wait(3)
        self.check("menu-drink", MENU_BOOK)
        self.game.click(146, 461)  # close
        self.wait(2)

    # 5. The recipe book on the main course: an ingredient a supplier of the
    # company sells has its supplier button, which opens the supplier dialog.
    def suppliers(self):
        self.game.key("F3")
        self.wait(4)
        self.check("recipe-book-again", RECIPE_BOOK, look=RECIPE_PAGE)
        shot = self.last
        if region_is_plain(shot, SUPPLIER_BUTTONS):
            self.notes.append("step 5: no supplier of the company sells the main course's ingredients; "
                              "nothing to order")
        else:
            self.game.click(521, 138)
            self.wait(2)
            self.check("supplier-dialog", RECIPE_BOOK)
        self.game.click(700, 105)  # close
        self.wait(2)

    # 6. Speed 4 until the bar's date shows the next day; then the month's
    # report (a game day steps the calendar a month) stops the clock once
    # the restaurant has closed for the night, and Proceed lets it go on.
    # No key in between: one ends the fast forward, and the clock runs on
    # at speed 1.
    def one_day(self):
        before = self.game.shot("before-speed")
        self.game.key("4")
        started = time.time()
        self.wait_for(lambda shot: changed_share(before, shot, BAR_DATE) > 0.02, 420, "speed-4")
        self.notes.append("step 6: the next day after %.0f s at speed 4" % (time.time() - started))
        self.check("next-day", BAR_DATE)
        started = time.time()
        report = self.wait_for(lambda shot: region_pixels(shot, (490, 450, 1, 1)) == PROCEED_GREEN, 300,
                               "waiting-for-the-month-report")
        self.notes.append("step 6: the month's report after %.0f s more" % (time.time() - started))
        if report is None:
            raise StepFailed("no end-of-month report after the day")
        self.check("month-report", MONTH_REPORT, look=(490, 450, tuple(PROCEED_GREEN)))
        gone = lambda shot: region_pixels(shot, (490, 450, 1, 1)) != PROCEED_GREEN
        for press in range(2):
            self.close_boxes("step 6")
            self.game.click(490, 450)  # Proceed
            if self.wait_for(gone, 12, "waiting-for-the-report-to-go"):
                break
            self.notes.append("step 6: the month's report still there %d s after Proceed (click %d)" %
                              (12 * self.args.slow, press + 1))
        self.game.key("1")  # speed 1
        self.wait(1)

    # Dumps the screen every few seconds until `seen` holds for a dump or the
    # time runs out (None); the dumps go, but for the last one when the time
    # ran out, which shows what stood there instead.
    def wait_for(self, seen, seconds, name):
        deadline = time.time() + seconds * self.args.slow
        while True:
            self.wait(3)
            shot = self.game.shot(name)
            if seen(shot):
                os.remove(shot)
                self.game.dumps.pop()
                return True
            if time.time() >= deadline:
                return None
            os.remove(shot)
            self.game.dumps.pop()

    # 7. The report book's income statement (F11); the top bar's cash has changed.
    # The book's first opening can take a while on a slow machine; F11 is
    # pressed once more only when the book has not come after a long wait
    # (a second press on an open book would close it).
    def income_statement(self):
        colour = (600, 480, (40, 56, 72))
        book = lambda shot: looks(shot, colour)
        for press in range(3):
            self.close_boxes("step 7")
            self.game.key("F11")
            if self.wait_for(book, 12, "waiting-for-the-report-book"):
                break
            self.notes.append("step 7: no report book %d s after F11 (press %d)" % (12 * self.args.slow, press + 1))
        shot = self.check("income-statement", REPORT_BOOK)
        if not looks(shot, colour):
            still = region_pixels(shot, (490, 450, 1, 1)) == PROCEED_GREEN
            raise StepFailed("no report book: (600,480) is %s%s" % (tuple(region_pixels(shot, (600, 480, 1, 1))),
                             "; the month's report is still there" if still else ""))
        if changed_share(self.start_cash, self.last, TOP_CASH) < 0.02:
            raise StepFailed("the top bar's cash is as at the start")

    # A box that takes every input until the player answers it, as a guest's
    # dialogue or the satisfaction level-up, closed the way a player would.
    def close_boxes(self, step):
        shot = self.game.shot("boxes")
        for name, marks, at in BOXES:
            if all(looks(shot, m) for m in marks):
                self.notes.append("%s: closed the %s" % (step, name))
                self.game.click(*at)
                self.wait(2)
        os.remove(shot)
        self.game.dumps.pop()

    # 8. Ctrl+S; Esc (the first closes the report book); the in-game menu's
    # quit to the title; Exit.
    def save_and_quit(self):
        self.game.key("ctrl+s")
        self.wait(4)
        if not os.path.exists(self.quick_save):
            raise StepFailed("Ctrl+S wrote no " + self.quick_save)
        self.close_boxes("step 8")
        for _ in range(2):
            self.game.key("Escape")
            self.wait(2)
            shot = self.game.shot("escape")
            if region_pixels(shot, (700, 460, 1, 1)) == MENU_BUTTON:
                break
        self.check("in-game-menu", OPTION_MENU, look=(700, 460, tuple(MENU_BUTTON)))
        self.game.click(680, 453)  # Main Menu
        self.wait(2)
        self.check("to-the-title", CONFIRM_BOX, look=NOTICE)
        self.game.click(493, 343)  # OK
        self.wait(12)
        self.check("back-at-title", TITLE_BUTTONS, look=(396, 380, (32, 48, 72)))
        self.game.click(396, 506)  # Exit
        deadline = time.time() + 60
        while self.game.alive() and time.time() < deadline:
            time.sleep(1)
        if self.game.alive():
            raise StepFailed("the game still runs after Exit")
        self.game.keep_log()


# Whether the dump shows `colour` at (x, y), give or take a little.
def looks(png, look):
    x, y, colour = look
    got = region_pixels(png, (x, y, 1, 1))
    return all(abs(a - b) <= 6 for a, b in zip(got, colour))


def region_is_plain(png, box):
    data = region_pixels(png, box)
    return all(data[i:i + 3] == data[0:3] for i in range(0, len(data), 3))


STEPS = [
    ("the title menu, Sandbox and the set-up's start", Play.title_to_free_game),
    ("the bottom bar's open button and the grand opening", Play.grand_opening),
    ("the staff screen: hire a chef and a waiter", Play.hire_chef_and_waiter),
    ("the food menu and recipe books: two dishes and a drink", Play.menu_of_two_dishes_and_a_drink),
    ("the recipe book's suppliers", Play.suppliers),
    ("speed 4 until the next day", Play.one_day),
    ("the report book's income statement", Play.income_statement),
    ("Ctrl+S, Esc, quit to the title and Exit", Play.save_and_quit),
]


def main():
    p = argparse.ArgumentParser(description="Plays a first restaurant day on ZM under Xvfb.")
    p.add_argument("--build", required=True, help="the build folder (its bin/ holds ZM and zmsim)")
    p.add_argument("--data", help="the kit's data folder (default: the build folder's sample-data)")
    p.add_argument("--out", help="where the dumps go (default: <build>/first-day)")
    p.add_argument("--slow", type=float, default=1.0, help="multiplies every wait")
    p.add_argument("--only", type=int, default=len(STEPS), help="stop after this step (for a look)")
    p.add_argument("--keep", action="store_true", help="leave the game running after --only's step")
    args = p.parse_args()
    build = os.path.abspath(args.build)
    data = os.path.abspath(args.data or os.environ.get("ZM_SAMPLE_DATA") or os.path.join(build, "sample-data"))
    out = os.path.abspath(args.out or os.path.join(build, "first-day"))
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    started = time.time()
    game = Game(out, build, data)
    play = Play(game, args)
    play.notes = []
    play.quick_save = os.path.join(game.data, "SAVE", "QUICKSAV.SAV")
    failed = None
    try:
        game.start(free_display(), 20 * args.slow)
        for n, (name, run) in enumerate(STEPS[:args.only], 1):
            step_start = time.time()
            try:
                run(play)
            except (StepFailed, subprocess.CalledProcessError) as e:
                failed = "step %d (%s) failed: %s" % (n, name, e)
                break
            if not game.started and n < len(STEPS):
                failed = "step %d (%s): the game ended" % (n, name)
                break
            print("step %d (%s): done in %.0f s" % (n, name, time.time() - step_start), flush=True)
            if n < len(STEPS) and not game.alive():
                failed = "step %d (%s): the game ended" % (n, name)
                break
        if not failed and args.only == len(STEPS):
            text, lines = report(build, game.data, play.quick_save)
            print(text, end="")
            failed = check_report(lines)
            if failed:
                failed = "the quick save's report: " + failed
    except (StepFailed, OSError, ValueError, subprocess.SubprocessError) as e:
        failed = str(e)
    finally:
        if args.keep and game.started:
            print("the game runs on; ZMDRIVE_STATE=" + game.state)
            return 0
        game.stop()
    for note in play.notes:
        print(note)
    print("first restaurant day: %.0f s" % (time.time() - started))
    if failed:
        print("FAILED: " + failed)
        print("dumps:")
        for d in game.dumps:
            print("  " + d)
        for log in ("game.log", "start0.log", "start1.log"):
            if os.path.exists(os.path.join(out, log)):
                print("  game log: " + os.path.join(out, log))
        # The log's end, for a run whose files are not kept (CI).
        game_log = os.path.join(out, "game.log")
        if os.path.exists(game_log):
            with open(game_log, errors="replace") as f:
                tail = f.readlines()[-40:]
            print("the game log's last %d lines:" % len(tail))
            print("".join("  " + line for line in tail), end="")
        game.remove_copies()
        return 1
    game.remove_copies()
    print("passed; dumps in " + out)
    return 0


def check_report(lines):
    """The day played is the month before the quick save's: a game day steps the calendar a month."""
    mine = [f for f in lines if f.get("player") == "1"]
    if len(mine) != 1:
        return "%d restaurants of the player" % len(mine)
    f = mine[0]
    want = [("open", lambda v: v == "open", "open"), ("staff", lambda v: int(v) >= 2, "two or more"),
            ("dishes", lambda v: int(v) >= 2, "two or more"), ("drinks", lambda v: int(v) >= 1, "one or more"),
            ("last_guests_served", lambda v: int(v) >= 1, "one or more"),
            ("last_dishes_sold", lambda v: int(v) >= 1, "one or more")]
    for key, ok, what in want:
        if key not in f or not ok(f[key]):
            return "%s is %s, not %s" % (key, f.get(key), what)
    return None


if __name__ == "__main__":
    sys.exit(main())
