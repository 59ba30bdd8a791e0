"""The benchmark's figures of the real executable, a line each, beside those of a bare window of our host that runs no
game. Arguments: executable, bare window, stand-in server, data folder, account, password."""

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

LAUNCHES = 7
SETTLING_SECONDS = 3
IDLE_SECONDS = 5
CARD_BAG_BUILDING = (180, 339)
NAME_FIELD, START = (240, 160), (320, 76)
# A new character's first sign-in opens the seven-day reward over the hub, and its box of what was given; then the
# adviser's remark takes a tap anywhere before the hand points.
CLAIM_LOGIN_REWARD, CONFIRM_GIFT, ANYWHERE = (320, 44), (320, 378), (320, 480)

LAUNCH_TIMES_BARE = 1.2
MEMORY_TIMES_BARE = 1.6
STILL_SHARE = 1
STILL_SHARE_WITH_SOUND = 0.3
HUB_UNDER_THE_HAND_SHARE = 1.5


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


def measure_launches(launch, launch_bare):
    """The bare window and the game take turns, so that both see the machine as busy as it is."""
    bare, first, later = [], [], []
    for _ in range(LAUNCHES):
        with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
            with launch_bare(folder) as window:
                bare.append(window.launch_seconds * 1000)
            for times in (first, later):
                with launch(folder) as game:
                    times.append(game.launch_seconds * 1000)
    floor = statistics.median(bare)
    report("bare window: launch to its first frame", floor, "ms")
    report("launch to the first login frame, empty data folder, against the bare window",
           statistics.median(first) / floor, "times", LAUNCH_TIMES_BARE)
    report(f"... in ms", statistics.median(first), "ms")
    report("later launches, against the bare window", statistics.median(later) / floor, "times", LAUNCH_TIMES_BARE)
    report(f"... in ms", statistics.median(later), "ms")


def measure_idling(game, name, *share_limit, still=False):
    """A still screen draws no frame; one that is always animated has a share of a core at most, or is only reported."""
    time.sleep(SETTLING_SECONDS)
    since, used, start = len(game.log), processor_seconds(game), time.monotonic()
    time.sleep(IDLE_SECONDS)
    seconds = time.monotonic() - start
    frames = sum(map(int, re.findall(r"frames drawn: (\d+)", "\n".join(game.log[since:]))))
    report(f"{name}: frames drawn", frames / seconds, "a sec", *([0] if still else []))
    report(f"{name}: share of a core", (processor_seconds(game) - used) / seconds * 100, "%", *share_limit)


def measure_bare_memory(bare_window):
    time.sleep(SETTLING_SECONDS)
    floor = resident_mebibytes(bare_window)
    report("bare window: resident memory", floor, "MiB")
    report("... of which its own code", resident_code_mebibytes(bare_window), "MiB")
    return floor


def enter_hub(game, account, password):
    game.fill_in(ACCOUNT_FIELD, account)
    game.fill_in(PASSWORD_FIELD, password)
    game.tap_until(LOG_IN, NOTICE_OPENS)
    game.close_notice()
    game.start_game()
    game.wait_for(HUB)


def measure_play(game, account, password, floor):
    measure_idling(game, "still login screen", STILL_SHARE, still=True)
    enter_hub(game, account, password)
    measure_idling(game, "idle hub, with drifting clouds and glows")
    memory = resident_mebibytes(game)
    report("resident memory at the hub, stand-in inside, against the bare window", memory / floor, "times")
    report("... in MiB", memory, "MiB")
    game.tap_until(CARD_BAG_BUILDING, "screen 2001")
    measure_idling(game, "idle card bag, with glowing frames and badges")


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


def measure_hub_apart(game, server, account, password, floor):
    """The memory that the limit is for: that of the client, which talks to servers elsewhere."""
    enter_hub(game, account, password)
    time.sleep(SETTLING_SECONDS + IDLE_SECONDS)
    memory = resident_mebibytes(game)
    report("resident memory at the hub, 300 cards, all tables loaded, stand-in apart, against the bare window",
           memory / floor, "times", MEMORY_TIMES_BARE)
    report("... in MiB", memory, "MiB")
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


def measure_tutorial(game):
    enter_tutorial(game)
    measure_idling(game, "hub under the tutorial's pointing hand", HUB_UNDER_THE_HAND_SHARE)


def measure_with_sound(executable, display):
    """The still screen, with the login music playing, and the hub under the hand, with a sound device, as a player
    has one: the device's thread mixes and wakes as often as the game's format and buffers ask."""
    with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
        with GameWindow(executable, display, folder, sound_driver="dummy") as game:
            measure_idling(game, "with a sound device: still login screen, its music playing", STILL_SHARE_WITH_SOUND,
                           still=True)
            enter_tutorial(game)
            measure_idling(game, "with a sound device: hub under the tutorial's pointing hand",
                           HUB_UNDER_THE_HAND_SHARE)


def main(executable, bare_executable, server_executable, folder, account, password):
    # On a screen of this height the window has the canvas's own size.
    with virtual_display(1920, 1080) as display:
        measure_launches(lambda data: GameWindow(executable, display, data),
                         lambda data: GameWindow(bare_executable, display, data))
        with tempfile.TemporaryDirectory(prefix="five-banners-") as bare_folder:
            with GameWindow(bare_executable, display, bare_folder) as bare_window:
                floor = measure_bare_memory(bare_window)
        with GameWindow(executable, display, folder) as game:
            measure_play(game, account, password, floor)
        with stand_in_apart(server_executable, folder) as server, GameWindow(executable, display, folder) as game:
            measure_hub_apart(game, server, account, password, floor)
        with tempfile.TemporaryDirectory(prefix="five-banners-") as new_folder:
            with GameWindow(executable, display, new_folder) as game:
                measure_tutorial(game)
        measure_with_sound(executable, display)


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(str(failure))
