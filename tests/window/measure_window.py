"""The benchmark's figures of the real executable, a line each, beside those of two floors that run no game: a plain SDL
window and a bare window of our host. Each figure of the game's is printed, then its ratio to each floor's.
Arguments: executable, bare window, plain window, stand-in server, data folder, account, password, and SDL's sound
driver for a run in which every window has a sound device (empty for none)."""

import contextlib
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

from game_window import (ACCOUNT_FIELD, HUB, LOG_IN, NOTICE_OPENS, PASSWORD_FIELD, PATIENCE_SECONDS, QUICK_LOGIN,
                         Failure, GameWindow, start_process, virtual_display)

# Rounds of launches: a multiple of the programs that take turns, the two floors and the game.
LAUNCHES = 9
SETTLING_SECONDS = 3
IDLE_SECONDS = 5
CARD_BAG_BUILDING = (180, 339)
NAME_FIELD, START = (240, 160), (320, 76)
# A new character's first sign-in opens the seven-day reward over the hub, and its box of what was given; then the
# adviser's remark takes a tap anywhere before the hand points.
CLAIM_LOGIN_REWARD, CONFIRM_GIFT, ANYWHERE = (320, 44), (320, 378), (320, 480)

# Against the floor that is limited: the bare window of our host.
LAUNCH_TIMES_FLOOR = 1.2
MEMORY_TIMES_FLOOR = 1.6
STILL_SHARE = 1
STILL_SHARE_WITH_SOUND = 0.3
HUB_UNDER_THE_HAND_SHARE = 1.5

LAUNCH, MEMORY, STILL = "launch to its first frame", "resident memory", "share of a core, still"


class Floor:
    """A window that runs no game, whose launch, memory and share of a core when still the game's are set against."""

    def __init__(self, name, executable, limited, sound_driver):
        self.name, self.executable = name, executable
        # Whether the game's limits are multiples of this floor's figures.
        self.limited = limited
        self.sound_driver = sound_driver
        self.figures = {}

    def window(self, display, folder):
        return GameWindow(self.executable, display, folder, sound_driver=self.sound_driver)


def report(name, value, unit, *limit):
    print(name, value, unit, *limit, sep="\t", flush=True)


def processor_seconds(game):
    threads = pathlib.Path(f"/proc/{game.process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def resident_mebibytes(program):
    process = getattr(program, "process", program)
    status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
    return int(re.search(r"VmRSS:\s*(\d+)", status).group(1)) / 1024


def resident_code_mebibytes(program):
    """The resident pages of the executable's own code, from its mappings that can be run."""
    process = getattr(program, "process", program)
    executable = os.readlink(f"/proc/{process.pid}/exe")
    kibibytes, in_code = 0, False
    for line in pathlib.Path(f"/proc/{process.pid}/smaps").read_text().splitlines():
        if re.match(r"[0-9a-f]+-[0-9a-f]+ ", line):
            fields = line.split()
            in_code = "x" in fields[1] and len(fields) > 5 and fields[5] == executable
        elif in_code and line.startswith("Rss:"):
            kibibytes += int(line.split()[1])
    return kibibytes / 1024


def loaded_libraries(executable):
    """The names of the shared libraries that the dynamic loader would load for the executable, run no further."""
    listing = subprocess.run([executable], env={"LD_TRACE_LOADED_OBJECTS": "1"}, check=True, text=True,
                             stdout=subprocess.PIPE).stdout
    return {line.split()[0] for line in listing.splitlines() if line.strip()}


def check_libraries(executable, floors):
    """A floor that loaded other libraries than the game would tell nothing of the game's cost."""
    wanted = loaded_libraries(executable)
    for floor in floors:
        if (found := loaded_libraries(floor.executable)) != wanted:
            raise Failure(f"{floor.name} does not load the game's libraries: it lacks {sorted(wanted - found)} "
                          f"and adds {sorted(found - wanted)}")


def report_against_floors(name, value, unit, floors, figure, limit=(), times_floor=()):
    """A figure of the game's with its limit, then its ratio to each floor's, the limited floor's with a limit of its own.
    A limit is given as a tuple of none or one."""
    report(name, value, unit, *limit)
    for floor in floors:
        floor_value = floor.figures[figure]
        if floor_value:
            report(f"... against {floor.name}", value / floor_value, "times", *(times_floor if floor.limited else ()))
        else:
            # A still window that SDL alone shows uses no processor time at all, which gives no ratio.
            report(f"... over {floor.name}, which used none", value, unit)


def measure_launches(floors, display, launch):
    """The floors and the game take turns, so that all see the machine as busy as it is. Each round begins with the
    next of them, so that each follows each of the others as often: a launch that follows the game's may wait on what
    the display and the system still do for the window that has just gone."""
    floor_times, first, later = {floor: [] for floor in floors}, [], []

    def launch_floor(floor):
        with tempfile.TemporaryDirectory(prefix="five-banners-") as folder, floor.window(display, folder) as window:
            floor_times[floor].append(window.launch_seconds * 1000)

    def launch_game():
        with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
            for times in (first, later):
                with launch(folder) as game:
                    times.append(game.launch_seconds * 1000)

    turns = [lambda floor=floor: launch_floor(floor) for floor in floors] + [launch_game]
    for round_number in range(LAUNCHES):
        start = round_number % len(turns)
        for turn in turns[start:] + turns[:start]:
            turn()
    for floor, times in floor_times.items():
        floor.figures[LAUNCH] = statistics.median(times)
    return statistics.median(first), statistics.median(later)


def idle_share(window):
    """The frames drawn a second and the share of a core, left alone after settling."""
    time.sleep(SETTLING_SECONDS)
    since, used, start = len(window.log), processor_seconds(window), time.monotonic()
    time.sleep(IDLE_SECONDS)
    seconds = time.monotonic() - start
    frames = sum(map(int, re.findall(r"frames drawn: (\d+)", "\n".join(window.log[since:]))))
    return frames / seconds, (processor_seconds(window) - used) / seconds * 100


def measure_idling(game, name, floors, share_limit=(), still=False):
    """A still screen draws no frame; one that is always animated has a share of a core at most, or is only reported."""
    frames, share = idle_share(game)
    report(f"{name}: frames drawn", frames, "a sec", *([0] if still else []))
    report_against_floors(f"{name}: share of a core", share, "%", floors, STILL, share_limit)


def measure_floor(floor, window):
    """The floor's memory once it has settled, and its share of a core while it stays still; then all its figures."""
    time.sleep(SETTLING_SECONDS)
    floor.figures[MEMORY] = resident_mebibytes(window)
    code = resident_code_mebibytes(window)
    floor.figures[STILL] = idle_share(window)[1]
    report(f"{floor.name}: {LAUNCH}", floor.figures[LAUNCH], "ms")
    report(f"{floor.name}: {MEMORY}", floor.figures[MEMORY], "MiB")
    report("... of which its own code", code, "MiB")
    report(f"{floor.name}: {STILL}", floor.figures[STILL], "%")


def enter_hub(game, account, password):
    game.fill_in(ACCOUNT_FIELD, account)
    game.fill_in(PASSWORD_FIELD, password)
    game.tap_until(LOG_IN, NOTICE_OPENS)
    game.close_notice()
    game.start_game()
    game.wait_for(HUB)


def measure_play(game, account, password, floors):
    # The music plays on the login screen where there is a sound device.
    measure_idling(game, "still login screen", floors, (STILL_SHARE_WITH_SOUND if game.sound_driver else STILL_SHARE,),
                   still=True)
    enter_hub(game, account, password)
    measure_idling(game, "idle hub, with drifting clouds and glows", floors)
    report_against_floors("resident memory at the hub, stand-in inside", resident_mebibytes(game), "MiB", floors,
                          MEMORY)
    game.tap_until(CARD_BAG_BUILDING, "screen 2001")
    measure_idling(game, "idle card bag, with glowing frames and badges", floors)


@contextlib.contextmanager
def stand_in_apart(server_executable, folder):
    """The stand-in as a process of its own on the same saves, and the game's settings naming it, as a real client is
    set to name its servers. The client starts as new, as in the folder's first run. Gives the server's process."""
    for client_file in ("storage.json", "credentials.json"):
        pathlib.Path(folder, client_file).unlink(missing_ok=True)
    log = pathlib.Path(folder, "stand-in.log")
    with log.open("w") as output:
        server = start_process([server_executable, "--data", f"{folder}/server", "--account-port", "0",
                                "--game-port", "0"], stdout=output, stderr=subprocess.STDOUT)
    settings = pathlib.Path(folder, "five-banners", "settings.toml")
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (address := re.search(r"accounts at (http://[^\s,]+)", log.read_text())):
            if server.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"the stand-in did not start:\n{log.read_text()}")
            time.sleep(0.05)
        key = pathlib.Path(folder, "server", "signature.key").read_text().strip()
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text(f'account-server = "{address.group(1)}"\nsignature-key = "{key}"\n')
        yield server
    finally:
        settings.unlink(missing_ok=True)
        server.terminate()
        server.wait()


def measure_hub_apart(game, server, account, password, floors):
    """The memory that the limit is for: that of the client, which talks to servers elsewhere; and the login screen's
    before it, once the tables have loaded and what the start let go has gone back."""
    time.sleep(SETTLING_SECONDS + IDLE_SECONDS)
    report_against_floors("resident memory at the login screen, stand-in apart", resident_mebibytes(game), "MiB",
                          floors, MEMORY)
    enter_hub(game, account, password)
    time.sleep(SETTLING_SECONDS + IDLE_SECONDS)
    report_against_floors("resident memory at the hub, 300 cards, all tables loaded, stand-in apart",
                          resident_mebibytes(game), "MiB", floors, MEMORY, times_floor=(MEMORY_TIMES_FLOOR,))
    report("... of which the game's own code", resident_code_mebibytes(game), "MiB")
    report("the stand-in apart", resident_mebibytes(server), "MiB")


def enter_tutorial(game):
    """A new character, through the opening story, to the hub where the tutorial's hand points at the first button."""
    game.tap_until(QUICK_LOGIN, NOTICE_OPENS)
    game.close_notice()
    game.start_game()
    game.wait_for("RandNameReply")
    game.tap_until(START, "CharCreateMessage")
    game.wait_for(HUB)
    game.tap_until(CLAIM_LOGIN_REWARD, "LoginRewardClaimReply")
    game.tap(CONFIRM_GIFT)
    game.tap_until(ANYWHERE, "the guide's hand shows")


def measure_tutorial(game, floors):
    enter_tutorial(game)
    measure_idling(game, "hub under the tutorial's pointing hand", floors, (HUB_UNDER_THE_HAND_SHARE,))


def measure_with_sound(executable, display, floors):
    """The still screen, with the login music playing, and the hub under the hand, with a sound device, as a player
    has one: the device's thread mixes and wakes as often as the game's format and buffers ask."""
    with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
        with GameWindow(executable, display, folder, sound_driver="dummy") as game:
            measure_idling(game, "with a sound device: still login screen, its music playing", floors,
                           (STILL_SHARE_WITH_SOUND,), still=True)
            enter_tutorial(game)
            measure_idling(game, "with a sound device: hub under the tutorial's pointing hand", floors,
                           (HUB_UNDER_THE_HAND_SHARE,))


def main(executable, bare_executable, plain_executable, server_executable, folder, account, password, sound_driver=""):
    floors = [Floor("the plain SDL window", plain_executable, limited=False, sound_driver=sound_driver),
              Floor("the bare window of our host", bare_executable, limited=True, sound_driver=sound_driver)]
    check_libraries(executable, floors)

    def game_window(data):
        return GameWindow(executable, display, data, sound_driver=sound_driver)

    # On a screen of this height the window has the canvas's own size.
    with virtual_display(1920, 1080) as display:
        first, later = measure_launches(floors, display, game_window)
        for floor in floors:
            with tempfile.TemporaryDirectory(prefix="five-banners-") as floor_folder:
                with floor.window(display, floor_folder) as window:
                    measure_floor(floor, window)
        for name, milliseconds in (("launch to the first login frame, empty data folder", first),
                                   ("later launches", later)):
            report_against_floors(name, milliseconds, "ms", floors, LAUNCH, times_floor=(LAUNCH_TIMES_FLOOR,))
        with game_window(folder) as game:
            measure_play(game, account, password, floors)
        with stand_in_apart(server_executable, folder) as server, game_window(folder) as game:
            measure_hub_apart(game, server, account, password, floors)
        with tempfile.TemporaryDirectory(prefix="five-banners-") as new_folder:
            with game_window(new_folder) as game:
                measure_tutorial(game, floors)
        # A run without a sound device still measures the screens that sound would cost most on.
        if not sound_driver:
            measure_with_sound(executable, display, floors)


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(str(failure))
