#!/usr/bin/env python3
"""Fails when an include under src/ points against the layers or the list of features, or game code includes a
third-party header. The features and what each uses come from src/features.txt. It runs check_sends too."""

import re
import sys
from pathlib import Path

import check_sends

SOURCES = Path(__file__).resolve().parent.parent / "src"
FEATURE_LIST = SOURCES / "features.txt"

GAME = {"base", "protocol", "data", "host/bridge", "core"}

# The folders that may include a library other than fmt and the standard one.
USES_LIBRARIES = ("host/sdl/", "host/platform/", "data/loader/", "server/")

INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)


def read_features():
    """The features in start-up order, each with the features that it uses; and the faults of the list."""
    features, faults = {}, []
    for number, line in enumerate(FEATURE_LIST.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split("#")[0].split()
        if not words:
            continue
        name, uses = words[0], words[1:]
        if name in features:
            faults.append(f"features.txt:{number}: {name} is listed twice")
        if not (SOURCES / name).is_dir():
            faults.append(f"features.txt:{number}: src/{name}/ does not exist")
        for used in uses:
            if used not in features:
                faults.append(f"features.txt:{number}: {name} may use only features above it, not {used}")
        features[name] = set(uses)
    return features, faults


def layers(features):
    """What each folder may include, beside itself: a set of prefixes."""
    sees = {
        "base": set(),
        "protocol": {"base"},
        "data": {"base"},
        "host": {"base"},
        "core": GAME,
        "ui": GAME,
        "model": GAME | {"ui"},
        "server": {"base", "protocol", "data"},
        "app": GAME | {"host", "ui", "model", "server"} | set(features),
    }
    for name, uses in features.items():
        # Another feature only through its entry header.
        sees[name] = GAME | {"ui", "model"} | {f"{used}/{used}.h" for used in uses}
    return sees


def faults_of(file, sees):
    name = file.relative_to(SOURCES).as_posix()
    folder = name.split("/")[0]
    if folder not in sees:
        yield f"{name}: the folder belongs to no layer and no feature"
        return
    for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8")):
        if bracket == '"':
            allowed = sees[folder] | {folder}
            if not any(header == seen or header.startswith(f"{seen}/") for seen in allowed):
                yield f"{name}: {folder} may not include {header}"
        elif "." in header and not header.startswith("fmt/") and not name.startswith(USES_LIBRARIES):
            yield f"{name}: game code may not include <{header}>"


def main():
    features, faults = read_features()
    sees = layers(features)
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    faults += [fault for file in files for fault in faults_of(file, sees)]
    faults += check_sends.faults()
    if faults or "--quiet" not in sys.argv:
        print("\n".join(faults) or f"The includes of {len(files)} files point the right way.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
