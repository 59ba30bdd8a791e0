#!/usr/bin/env python3
"""Lists the game's own functions that run from its launch to the hub and while it idles there, so that the optimised
link lays them side by side (src/app/code_order.txt). The kernel brings in the 64 KiB around every page of code that
runs: strewn over the whole text, the functions of the way to the hub make most of it resident.

Usage: tools/code_order.py [BUILD FOLDER]     the optimised build, build/release unless told otherwise; needs valgrind

It runs the bench's window group of that build with itself in place of the window script, and so plays the real
executable under callgrind on a private X server: a seasoned player to the hub with the stand-in inside the game and
then apart, and a new character through the opening story to the hub under the tutorial's hand with the stand-in
inside, each left alone there until its far pictures are let go. Every function of the executable that callgrind saw
run goes on the list, one mangled name a line: first those of the run with the stand-in apart, then the others. Run it
again when the way to the hub has changed much: a stale list costs only memory, since the link passes over the names
that are gone, and a function that is not on it lies where it would without the list.
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
LIST = HERE.parent / "src/app/code_order.txt"
FOLDER_VARIABLE = "CODE_ORDER_FOLDER"
IDLE_SECONDS = 5
PATIENCE_SECONDS = 900
# The run with the stand-in apart, whose functions go first, and the runs with it inside the game.
STAND_IN_APART, STAND_IN_INSIDE = "stand-in apart", "stand-in inside"

sys.path.insert(0, str(HERE.parent / "tests/window"))


def profiled(game, folder):
    """Runs the game under callgrind, writing its counts into that folder."""
    folder.mkdir(exist_ok=True)
    game.command = ["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no", "--dump-instr=no",
                    f"--callgrind-out-file={folder}/callgrind.%p", *game.command]
    return game


def leave_alone(game, since):
    """Waits at the hub until the pictures out of reach are let go, idles, and has callgrind write what it counted."""
    game.wait_for("decoded pictures kept", since)
    time.sleep(IDLE_SECONDS)
    subprocess.run(["callgrind_control", "--dump", str(game.process.pid)], check=True, stdout=subprocess.DEVNULL)


def play(executable, _bare_executable, _plain_executable, server_executable, folder, account, password,
         _sound_driver=""):
    """Takes the window script's arguments and plays the ways to the hub."""
    import game_window
    from game_window import GameWindow, virtual_display
    from measure_window import enter_hub, enter_tutorial, stand_in_apart

    game_window.PATIENCE_SECONDS = PATIENCE_SECONDS
    output = pathlib.Path(os.environ[FOLDER_VARIABLE])
    with virtual_display(1920, 1080) as display:
        with profiled(GameWindow(executable, display, folder), output / STAND_IN_INSIDE) as game:
            enter_hub(game, account, password)
            leave_alone(game, len(game.log))
        with stand_in_apart(server_executable, folder), \
                profiled(GameWindow(executable, display, folder), output / STAND_IN_APART) as game:
            enter_hub(game, account, password)
            leave_alone(game, len(game.log))
        with tempfile.TemporaryDirectory(prefix="five-banners-") as new_folder:
            with profiled(GameWindow(executable, display, new_folder), output / STAND_IN_INSIDE) as game:
                enter_tutorial(game)
                leave_alone(game, len(game.log))


def functions_run(counts, executable):
    """The mangled names of the executable's functions in a callgrind output."""
    names, in_executable = set(), False
    for line in counts.read_text(errors="replace").splitlines():
        if line.startswith("ob="):
            in_executable = os.path.realpath(line[3:]) == executable
        elif line.startswith("fn=") and in_executable:
            # Callgrind marks the deeper calls of a recursion with 'N.
            name = re.sub(r"'\d+$", "", line[3:])
            if not name.startswith("0x") and "(" not in name:
                names.add(name)
    return names


def main(build):
    executable = os.path.realpath(build / "five-banners")
    with tempfile.TemporaryDirectory(prefix="code-order-") as folder:
        subprocess.run([build / "bench", "window"], check=True,
                       env={**os.environ, FOLDER_VARIABLE: folder, "FIVE_BANNERS_WINDOW_SCRIPT": __file__})
        apart, inside = (set().union(*(functions_run(counts, executable)
                                       for counts in pathlib.Path(folder, run).glob("callgrind.*")))
                         for run in (STAND_IN_APART, STAND_IN_INSIDE))
    if not apart:
        sys.exit("callgrind saw none of the game's functions run")
    # What the client runs against servers elsewhere lies together, undivided by the stand-in's own functions.
    names = sorted(apart) + sorted(inside - apart)
    LIST.write_text("".join(f"{name}\n" for name in names))
    print(f"{len(apart)} functions with the stand-in apart and {len(inside - apart)} more with it inside in "
          f"{LIST.relative_to(HERE.parent)}")


if __name__ == "__main__":
    if FOLDER_VARIABLE in os.environ:
        play(*sys.argv[1:])
    else:
        main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / "build/release"))
