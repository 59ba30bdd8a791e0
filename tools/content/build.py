"""Fills the game's tables folder: copies the hand-written tables and runs the generators.

usage: build.py OUTPUT_FOLDER SOURCE...

A source is a .json table file, or a module of generators/ with a function generate(tables).
"""

import importlib
import json
import sys
from pathlib import Path


class Tables:
    """Collects the rows of one generator."""

    def __init__(self):
        self.rows = {}

    def add(self, sheet_name, row_id, /, **cells):
        """Adds a row to a sheet named "table.sheet". A cell that is None is left out, and so keeps its default."""
        table, sheet = sheet_name.split(".")
        row = {"id": row_id} | {column: cell for column, cell in cells.items() if cell is not None}
        self.rows.setdefault(table, {}).setdefault(sheet, []).append(row)

    def drop(self, drop_id, desc, *groups):
        """Adds a drop, each of whose groups (see drops.py) gives one thing."""
        is_certain = all(group.is_certain for group in groups)
        self.add("meskar_dropdb.drop", drop_id, desc=desc, notNull=int(is_certain),
                 ids=[group.cells() for group in groups])
        return drop_id


def table_text(sheets):
    """A table as JSON with a row per line."""
    def sheet_text(name, rows):
        lines = (json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
        return f'"{name}": [\n' + ",\n".join(lines) + "\n]"

    return "{\n" + ",\n".join(sheet_text(name, rows) for name, rows in sheets.items()) + "\n}\n"


def files_of(source):
    """The table files that one source gives, by name."""
    if source.suffix == ".json":
        return {source.name: source.read_text(encoding="utf-8")}
    tables = Tables()
    importlib.import_module(f"generators.{source.stem}").generate(tables)
    return {f"{table}.{source.stem}.json": table_text(sheets) for table, sheets in tables.rows.items()}


def main(output, *sources):
    files = {}
    for source in sources:
        for name, text in files_of(Path(source)).items():
            if name in files:
                sys.exit(f"{name} is both written by hand and generated")
            files[name] = text

    folder = Path(output)
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.json"):
        if stale.name not in files:
            stale.unlink()
    for name, text in files.items():
        # A game that starts meanwhile must never see half a file.
        draft = folder / f"{name}.draft"
        draft.write_text(text, encoding="utf-8")
        draft.replace(folder / name)


if __name__ == "__main__":
    main(*sys.argv[1:])
