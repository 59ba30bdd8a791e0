#!/usr/bin/env python3
"""Plays the built game in a real window: to the hub as a new player, and back to it after a SIGKILL; a registration
that keeps its password out of the log; and a new player's first day by clicks, with a picture of each place."""

import argparse
import functools
import hashlib
import pathlib
import re
import sys
import tempfile
import time

from first_day import play_a_first_day as first_day
from game_window import (HUB, NOTICE_OPENS, QUICK_LOGIN, START, Failure, GameWindow, give_keys, virtual_display)

NAME = "云中鹤"
ACCOUNT, PASSWORD = "liubei", "taoyuan3"

NAME_FIELD = (240, 160)
REGISTER = (196, 187)
NEW_ACCOUNT_FIELD, NEW_PASSWORD_FIELD, REPEAT_FIELD = (386, 444), (386, 368), (386, 292)
CONFIRM_REGISTRATION = (215, 214)

CHARACTER = r'CharDetailPush \{charId = (\d+), charName = "(.*?)"'


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


def create_character(game):
    game.close_notice()
    game.start_game()
    game.wait_for("RandNameReply")
    game.fill_in(NAME_FIELD, NAME)
    game.tap_until(START, "CharCreateMessage")
    return game.wait_for(CHARACTER).groups()


def require_clean_log(game, folder):
    signature_key = pathlib.Path(folder, "server/signature.key").read_text().strip()
    secrets = [PASSWORD, hashlib.md5(PASSWORD.encode()).hexdigest(), signature_key]
    for line in game.log:
        require(not any(secret in line.lower() for secret in secrets), f"a secret is in the log: {line}")
        require(re.match(r"\[(debug|info)\] ", line), f"the game complained: {line}")


def survive_a_kill(launch, folder):
    with launch(folder) as game:
        game.tap_until(QUICK_LOGIN, NOTICE_OPENS)
        character = create_character(game)
        require(character[1] == NAME, f"the typed name came out as {character[1]}")
        game.wait_for(HUB)
        game.wait_for("frames drawn", since=len(game.log))
    require_clean_log(game, folder)

    with launch(folder) as game:
        game.close_notice()
        game.start_game()
        found = game.wait_for(CHARACTER).groups()
        require(found == character, f"{character} came back as {found}")
        game.wait_for(HUB)
    require_clean_log(game, folder)


def keep_a_password_secret(launch, folder):
    with launch(folder) as game:
        game.tap_until(REGISTER, "the registration form opens")
        game.fill_in(NEW_ACCOUNT_FIELD, ACCOUNT)
        game.fill_in(NEW_PASSWORD_FIELD, PASSWORD)
        game.fill_in(REPEAT_FIELD, PASSWORD)
        game.tap_until(CONFIRM_REGISTRATION, NOTICE_OPENS)
        create_character(game)
    require_clean_log(game, folder)


def play_a_first_day(launch, folder, pictures):
    games = []

    def kept(data):
        games.append(launch(data))
        return games[-1]

    first_day(kept, folder, pictures)
    for game in games:
        require_clean_log(game, folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("executable")
    parser.add_argument("--renderer", default="software", choices=["software", "gpu"])
    parser.add_argument("--pictures", type=pathlib.Path, help="where the first day's pictures go; default: "
                        "build/shots/ beside the executable's folder")
    options = parser.parse_args()
    pictures = options.pictures or pathlib.Path(options.executable).resolve().parent.parent / "shots"
    pictures.mkdir(parents=True, exist_ok=True)
    checks = [survive_a_kill, keep_a_password_secret, functools.partial(play_a_first_day, pictures=pictures)]

    with virtual_display(1366, 768) as display:
        give_keys(display, NAME)
        for check in checks:
            started = time.monotonic()
            with tempfile.TemporaryDirectory(prefix="five-banners-") as folder:
                check(lambda data: GameWindow(options.executable, display, data, options.renderer), folder)
            name = getattr(check, "func", check).__name__.replace("_", " ")
            print(f"ok   {name} ({time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAIL {failure}")
