#!/usr/bin/env python3
"""Where a process's resident memory lies, from /proc/PID/smaps, beside other processes: one row for each library or
file mapped (its code and its data apart), the main heap, the anonymous mappings, the shared memory, the stacks.

    tools/resident_map.py PID [PID...]      the first process is the one that the others are set against

A row gives each process's MiB, largest difference from the first first. The rows that differ from the first process's
by less than 0.05 MiB in every process are summed as "alike in all"."""

import collections
import os
import pathlib
import re
import sys

SMALLEST_ROW = 0.05
HEADER = re.compile(r"[0-9a-f]+-[0-9a-f]+ (\S+) \S+ \S+ \S+\s*(.*)$")


def kind_of(permissions, path, executable):
    """The row that a mapping counts under."""
    if not path:
        return "anonymous"
    if path in ("[heap]", "[stack]"):
        return path
    if path.startswith("["):
        return "the kernel's pages, [vdso] and the like"
    if path.startswith("/SYSV") or path.startswith("/dev/shm") or path.startswith("/memfd:"):
        return "shared memory (the window's pixels)"
    name = "the executable" if path == executable else os.path.basename(path).split(".so")[0]
    if "x" in permissions:
        return f"{name}: code"
    return f"{name}: data" if "w" in permissions else f"{name}: read-only"


def resident_kibibytes(pid):
    """KiB resident for each row."""
    executable = os.readlink(f"/proc/{pid}/exe")
    rows, kind = collections.Counter(), None
    for line in pathlib.Path(f"/proc/{pid}/smaps").read_text().splitlines():
        if header := HEADER.match(line):
            kind = kind_of(header.group(1), header.group(2).strip(), executable)
        elif line.startswith("Rss:"):
            rows[kind] += int(line.split()[1])
    return rows


def main(pids):
    counts = [resident_kibibytes(pid) for pid in pids]
    names = [os.path.basename(os.readlink(f"/proc/{pid}/exe")) for pid in pids]
    kinds = set().union(*counts)
    rest = collections.Counter()
    shown = []
    for kind in kinds:
        if max(abs(count[kind] - counts[0][kind]) for count in counts) / 1024 < SMALLEST_ROW:
            for index, count in enumerate(counts):
                rest[index] += count[kind]
        else:
            shown.append(kind)
    shown.sort(key=lambda kind: (-(max(count[kind] for count in counts) - counts[0][kind]), kind))
    print("\t".join(["MiB", *(f"{name} ({pid})" for name, pid in zip(names, pids))]))
    for kind in shown:
        print("\t".join([kind, *(f"{count[kind] / 1024:.2f}" for count in counts)]))
    print("\t".join(["alike in all", *(f"{rest[index] / 1024:.2f}" for index in range(len(counts)))]))
    print("\t".join(["all", *(f"{sum(count.values()) / 1024:.2f}" for count in counts)]))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
