#!/usr/bin/env python3
"""Plays the bot's casual month on both sides with three seeds, at once, and tables the moments against their aims.

Usage: tools/balance/pace.py BOT FOLDER
Each run's progress goes to FOLDER/<side>-<seed>.log, for plot.py, and the table to FOLDER/table.md as well as to the
standard output. Exits 1 when a run misses an aim.
"""

import json
import subprocess
import sys
from pathlib import Path

SIDES = ("city", "country")
SEEDS = (1, 2, 3)
DAYS = 30
MINUTE, DAY = 60, 86400


def play(bot, folder):
    runs = {}
    for side in SIDES:
        for seed in SEEDS:
            log = open(folder / f"{side}-{seed}.log", "w")
            command = [bot, "--profile", "casual", "--days", str(DAYS), "--retire", "--ascend", "--alignment", side,
                       "--seed", str(seed)]
            runs[side, seed] = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, text=True)
    return {key: json.loads(run.communicate()[0]) for key, run in runs.items()}


def no_further(ascensions):
    """The runs that reached no higher than the one before them; an ascension starts afresh."""
    return sum(later <= earlier for levels in ascensions for earlier, later in zip(levels, levels[1:]))


def row(report):
    def moment(name, unit):
        seconds = report[name]
        return None if seconds is None else seconds / unit

    return {"first retirement, minutes": moment("firstRetirementSeconds", MINUTE),
            "level 50, day": moment("level50Seconds", DAY),
            "first ascension, day": moment("firstAscensionSeconds", DAY),
            "runs no further": no_further(report["runLevels"]),
            "days without upgrades": report["daysWithoutUpgrades"],
            "errors": report["errors"]}


def met(figures):
    def within(value, least, most):
        return value is not None and least <= value <= most

    return (within(figures["first retirement, minutes"], 30, 90) and within(figures["level 50, day"], 3, 14)
            and within(figures["first ascension, day"], 0, DAYS) and figures["runs no further"] == 0
            and figures["days without upgrades"] == 0 and figures["errors"] == 0)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder = Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    reports = play(sys.argv[1], folder)
    rows = {key: row(report) for key, report in reports.items()}
    columns = list(next(iter(rows.values())))
    table = ["| Side | Seed | " + " | ".join(column.capitalize() for column in columns) + " |",
             "|---|---|" + "---|" * len(columns)]
    for (side, seed), figures in rows.items():
        cells = ("never" if value is None else f"{value:.1f}" if isinstance(value, float) else str(value)
                 for value in figures.values())
        table.append(f"| {side} | {seed} | " + " | ".join(cells) + " |")
    print(*table, sep="\n")
    (folder / "table.md").write_text("\n".join(table) + "\n")
    for (side, seed), report in reports.items():
        print(f"\n{side} {seed}: levels of the runs {report['runLevels']}", file=sys.stderr)
    sys.exit(0 if all(map(met, rows.values())) else 1)


if __name__ == "__main__":
    main()
