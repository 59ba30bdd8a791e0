#!/usr/bin/env python3
"""Fails when a feature sends a message past the request contract of ui/requests.h. A bare send, which locks no touch
and waits on no reply, is for the layers below the features and the stand-in; elsewhere it says why at the call, with
a comment "// raw send: <why>" on its line or on the comment lines above it (a bare send right below a marked one
shares its mark)."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# The folders that build the contract or stand outside it.
FREE = ("core/", "ui/", "server/")

SEND = re.compile(r"\b(QZNetSendProt|lockTouchAndSend)\(")
MARK = re.compile(r"//\s*raw send:\s*\S")
COMMENT = re.compile(r"^\s*//")


def is_marked(lines, index):
    if MARK.search(lines[index]):
        return True
    for line in reversed(lines[:index]):
        if MARK.search(line):
            return True
        if not (COMMENT.match(line) or SEND.search(line)):
            return False
    return False


def faults():
    found = []
    for file in sorted(SOURCES.rglob("*")):
        name = file.relative_to(SOURCES).as_posix()
        if file.suffix not in (".h", ".cpp") or name.startswith(FREE):
            continue
        lines = file.read_text(encoding="utf-8").splitlines()
        for index, line in enumerate(lines):
            code = line.split("//")[0]
            if SEND.search(code) and not is_marked(lines, index):
                call = SEND.search(code).group(1)
                found.append(f"{name}:{index + 1}: {call} bypasses request(); send with it, or say why with // raw send:")
    return found


def main():
    found = faults()
    if found or "--quiet" not in sys.argv:
        print("\n".join(found) or "Every send outside the request contract says why.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
