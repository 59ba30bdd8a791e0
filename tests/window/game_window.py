"""Runs the real executable on a private X server and plays it with xdotool, waiting on its debug log."""

import contextlib
import ctypes
import itertools
import os
import re
import signal
import subprocess
import threading
import time

PATIENCE_SECONDS = 60
CANVAS_WIDTH, CANVAS_HEIGHT = 640, 960
PR_SET_PDEATHSIG = 1

# Places in design points, from the bottom left.
ACCOUNT_FIELD = (360, 457)
PASSWORD_FIELD = (386, 381)
LOG_IN = (215, 301)
QUICK_LOGIN = (444, 187)
BESIDE_THE_NOTICE = (20, 500)
START = (320, 76)

NOTICE_OPENS = "the notice board opens"
HUB = r"screen 101$"


class Failure(Exception):
    pass


def start_process(command, **options):
    """Starts a process that dies with this one, however this one ends."""
    prctl = ctypes.CDLL(None).prctl
    return subprocess.Popen(command, preexec_fn=lambda: prctl(PR_SET_PDEATHSIG, signal.SIGTERM), **options)


@contextlib.contextmanager
def virtual_display(width, height):
    """Gives the name of a new X display."""
    server = start_process(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{height}x24"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        number = server.stdout.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        yield f":{number}"
    finally:
        server.terminate()
        server.wait()


def give_keys(display, characters):
    """Gives each character a key. Without one xdotool borrows a key for a moment, which a busy game would miss."""
    first_spare_key, unicode_keysyms = 200, 0x01000000
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    connection = ctypes.c_void_p(xlib.XOpenDisplay(display.encode()))
    keysyms = (ctypes.c_ulong * len(characters))(*(unicode_keysyms + ord(each) for each in characters))
    xlib.XChangeKeyboardMapping(connection, first_spare_key, 1, keysyms, len(characters))
    xlib.XCloseDisplay(connection)


class GameWindow:
    """One run of the game, from its first drawn frame until the `with` block ends and kills it."""

    def __init__(self, executable, display, data_folder, renderer="software", sound_driver=None):
        # A bare environment keeps the user's settings, keyring, input method and sound out of it, unless a sound
        # driver is named: SDL's "dummy" takes the mixed sound in real time, as a sound card would.
        self.environment = {"DISPLAY": display, "PATH": os.environ["PATH"], "LC_ALL": "C.UTF-8",
                            "XDG_CONFIG_HOME": data_folder}
        self.sound_driver = sound_driver
        if sound_driver:
            self.environment["SDL_AUDIODRIVER"] = sound_driver
        self.command = [executable, "--data-folder", data_folder, "--renderer", renderer, "--log-level", "debug"]
        self.window_class = os.path.basename(executable)
        self.log = []
        self._log_grew = threading.Condition()
        self._log_ended = False

    def __enter__(self):
        launched = time.monotonic()
        self.process = start_process(self.command, env=self.environment, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, errors="replace")
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()
        try:
            self.wait_for("the first frame is drawn")
            self.launch_seconds = time.monotonic() - launched
            self.window = self._xdotool("search", "--sync", "--onlyvisible", "--class", self.window_class).split()[0]
            self._xdotool("windowfocus", "--sync", self.window)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self._reader.join()

    def _read_log(self):
        for line in self.process.stdout:
            with self._log_grew:
                self.log.append(line.rstrip("\n"))
                self._log_grew.notify()
        with self._log_grew:
            self._log_ended = True
            self._log_grew.notify()

    def _xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, text=True,
                              stdout=subprocess.PIPE, timeout=PATIENCE_SECONDS).stdout

    def find(self, pattern, since=0, seconds=0):
        """The first match from that log line on, waiting that long for one; None without one."""
        def match():
            return next(filter(None, (re.search(pattern, line) for line in self.log[since:])), None)

        with self._log_grew:
            self._log_grew.wait_for(lambda: self._log_ended or match(), seconds)
            return match()

    def wait_for(self, pattern, since=0):
        return self.find(pattern, since, PATIENCE_SECONDS) or self._give_up(pattern)

    def _give_up(self, pattern):
        last_lines = "\n".join(line[:200] for line in self.log[-30:])
        raise Failure(f"the game never logged /{pattern}/ (exit code {self.process.poll()}):\n{last_lines}")

    def tap(self, place):
        """Clicks, and waits until the game has seen the click."""
        width, height = map(int, re.search(r"(\d+)x(\d+)", self._xdotool("getwindowgeometry", self.window)).groups())
        scale = min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT)
        x = width / 2 + (place[0] - CANVAS_WIDTH / 2) * scale
        y = height / 2 - (place[1] - CANVAS_HEIGHT / 2) * scale
        since = len(self.log)
        self._xdotool("mousemove", "--window", self.window, round(x), round(y), "click", 1)
        self.wait_for("touch ends", since)

    def picture(self, path):
        """Saves what the window shows, as the player sees it."""
        subprocess.run(["import", "-window", self.window, str(path)], env=self.environment, check=True,
                       timeout=PATIENCE_SECONDS)

    def tap_until(self, places, pattern):
        """Clicks until that has the logged effect: a button may still be sliding in, or touch be locked. Given a list of
        places, clicks each in turn."""
        places = places if isinstance(places, list) else [places]
        since = len(self.log)
        deadline = time.monotonic() + PATIENCE_SECONDS
        for place in itertools.cycle(places):
            if time.monotonic() > deadline:
                break
            self.tap(place)
            if found := self.find(pattern, since, seconds=2):
                return found
        return self._give_up(pattern)

    def key(self, name):
        self._xdotool("key", "--window", self.window, name)

    def fill_in(self, place, text):
        """Replaces a field's text."""
        longest_text = 20
        self.tap_until(place, "typing begins")
        self._xdotool("key", "End", *["BackSpace"] * longest_text)
        self._xdotool("type", text)
        self._xdotool("key", "Return")

    def close_notice(self):
        self.wait_for(NOTICE_OPENS)
        self.tap_until(BESIDE_THE_NOTICE, "the notice board closes")

    def start_game(self):
        self.tap_until(START, "ClientInfoRequest")
