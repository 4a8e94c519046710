#!/usr/bin/env python3
"""Plays the bot's casual month on both sides with three seeds, at once, and tables the moments against their aims.

Usage: tools/balance/pace.py BOT FOLDER
Each run's progress goes to FOLDER/<side>-<seed>.log, for plot.py, and the table to FOLDER/table.md as well as to the
standard output. The runs of the first log, with their hours and level-ups, go to FOLDER/runs.md. Exits 1 when a run
misses an aim.
"""

import json
import re
import subprocess
import sys
from pathlib import Path

SIDES = ("city", "country")
SEEDS = (1, 2, 3)
DAYS = 30
MINUTE, DAY = 60, 86400
PROGRESS = re.compile(r"hour +(\d+) +level +(\d+) .* retirements (\d+) +ascensions (\d+)")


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


def runs(log):
    """Each run of a progress log: (ascension, first hour, last hour, hours of its level-ups).

    A run ends where the count of retirements or ascensions goes up. The log notes the hours in which something
    happened, so a level-up's hour is that of the bot's visit, and a level reached just before an ascension, in the
    same hour, is not seen."""
    found = []
    for hour, level, retirements, ascensions in (map(int, line) for line in PROGRESS.findall(log)):
        if not found or found[-1][0] != (retirements, ascensions):
            if found:
                found[-1][2] = hour
            found.append([(retirements, ascensions), hour, hour, level, [hour]])
        elif level > found[-1][3]:
            found[-1][3] = level
            found[-1][4].append(hour)
    # The last one is cut off by the end of the month.
    return [(ascensions, first, last, ups) for (_, ascensions), first, last, _, ups in found[:-1]]


def runs_table(log):
    lines = ["| Ascensions before | From hour | To hour | Hours | Most hours between level-ups | Hours after the last |",
             "|---|---|---|---|---|---|"]
    for ascensions, first, last, ups in runs(log):
        between = max((later - earlier for earlier, later in zip(ups, ups[1:])), default=0)
        lines.append(f"| {ascensions} | {first} | {last} | {last - first} | {between} | {last - ups[-1]} |")
    return lines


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
    first_log = folder / f"{SIDES[0]}-{SEEDS[0]}.log"
    (folder / "runs.md").write_text("\n".join(runs_table(first_log.read_text())) + "\n")
    sys.exit(0 if all(map(met, rows.values())) else 1)


if __name__ == "__main__":
    main()
