#!/usr/bin/env python3
"""Fails when an include under src/ points against the layers, or game code includes a third-party header."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

FEATURES = {"account", "cards", "hub", "battle", "campaign", "growth", "equipment"}
GAME = {"base", "protocol", "data", "host/bridge", "core"}

# What each folder may include, beside itself.
SEES = {
    "base": set(),
    "protocol": {"base"},
    "data": {"base"},
    "host": {"base"},
    "core": GAME,
    "ui": GAME,
    **{feature: GAME | {"ui"} | FEATURES for feature in FEATURES},
    "server": {"base", "protocol", "data"},
    "app": GAME | {"host", "ui", "server"} | FEATURES,
}

# The folders that may include a library other than fmt and the standard one.
USES_LIBRARIES = ("host/sdl/", "host/platform/", "data/loader/", "server/")

INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)


def faults_of(file):
    name = file.relative_to(SOURCES).as_posix()
    folder = name.split("/")[0]
    if folder not in SEES:
        yield f"{name}: the folder belongs to no layer"
        return
    for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8")):
        if bracket == '"':
            if not any(header.startswith(f"{seen}/") for seen in SEES[folder] | {folder}):
                yield f"{name}: {folder} may not include {header}"
        elif "." in header and not header.startswith("fmt/") and not name.startswith(USES_LIBRARIES):
            yield f"{name}: game code may not include <{header}>"


def main():
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = [fault for file in files for fault in faults_of(file)]
    print("\n".join(faults) or f"The includes of {len(files)} files point the right way.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
