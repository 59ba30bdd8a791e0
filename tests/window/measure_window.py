"""The benchmark's figures of the real executable, a line each. Arguments: executable, data folder, account, password."""

import pathlib
import re
import statistics
import sys
import tempfile
import time

from game_window import (ACCOUNT_FIELD, HUB, LOG_IN, NOTICE_OPENS, PASSWORD_FIELD, Failure, GameWindow,
                         virtual_display)

LAUNCHES = 7
SETTLING_SECONDS = 3
IDLE_SECONDS = 5
CARD_BAG_BUILDING = (180, 339)


def report(name, value, unit, *limit):
    print(name, value, unit, *limit, sep="\t")


def processor_seconds(game):
    threads = pathlib.Path(f"/proc/{game.process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def resident_mebibytes(game):
    status = pathlib.Path(f"/proc/{game.process.pid}/status").read_text()
    return int(re.search(r"VmRSS:\s*(\d+)", status).group(1)) / 1024


def measure_launches(launch):
    first, later = [], []
    for _ in range(LAUNCHES):
        with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
            for times in (first, later):
                with launch(folder) as game:
                    times.append(game.launch_seconds * 1000)
    report("launch to the first login frame (Xvfb, software), empty data folder", statistics.median(first), "ms", 250)
    report("... later launches", statistics.median(later), "ms", 250)


def measure_idling(game, name, still=False):
    """Only a still screen has limits; one that is always animated is reported for information."""
    time.sleep(SETTLING_SECONDS)
    since, used, start = len(game.log), processor_seconds(game), time.monotonic()
    time.sleep(IDLE_SECONDS)
    seconds = time.monotonic() - start
    frames = sum(map(int, re.findall(r"frames drawn: (\d+)", "\n".join(game.log[since:]))))
    report(f"{name}: frames drawn", frames / seconds, "a sec", *([0] if still else []))
    report(f"{name}: share of a core", (processor_seconds(game) - used) / seconds * 100, "%", *([1] if still else []))


def measure_play(game, account, password):
    measure_idling(game, "still login screen", still=True)
    game.fill_in(ACCOUNT_FIELD, account)
    game.fill_in(PASSWORD_FIELD, password)
    game.tap_until(LOG_IN, NOTICE_OPENS)
    game.close_notice()
    game.start_game()
    game.wait_for(HUB)
    measure_idling(game, "idle hub, with drifting clouds and glows")
    report("resident memory at the hub, 300 cards", resident_mebibytes(game), "MiB", 100)
    game.tap_until(CARD_BAG_BUILDING, "screen 2001")
    measure_idling(game, "idle card bag, with glowing frames and badges")


def main(executable, folder, account, password):
    # On a screen of this height the window has the canvas's own size.
    with virtual_display(1920, 1080) as display:
        measure_launches(lambda data: GameWindow(executable, display, data))
        with GameWindow(executable, display, folder) as game:
            measure_play(game, account, password)


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(str(failure))
