"""Writes what the content generators make into assets/."""

import csv
import io
import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write_file(path, text):
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def read_config(name):
    return json.loads((ASSETS / "data" / "config" / f"{name}.json").read_text())


def write_config(name, value):
    write_file(f"data/config/{name}.json", _format(value) + "\n")


def update_texts(texts):
    _update_table("Localization", texts)


def update_sprites(sprites):
    _update_table("Sprites", sprites)


def _format(value, indent=""):
    """JSON in which whatever fits on a line stays on one."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(indent + flat) <= 140 or not isinstance(value, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _format(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {_format(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"


def _row(key, value):
    line = io.StringIO()
    csv.writer(line, lineterminator="").writerow([key, value])
    return line.getvalue()


def _update_table(name, entries):
    """Rewrites the keys that the table has where they stand, appends the others, and leaves the rest alone."""
    file = ASSETS / "data" / "tables" / f"{name}.csv"
    rows = {key: _row(key, value) for key, value in entries.items()}
    lines = [rows.pop(line.partition(",")[0], line) for line in (file.read_text().splitlines() if file.exists() else [])]
    file.write_text("\n".join(lines + list(rows.values())) + "\n")
