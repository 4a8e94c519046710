#!/usr/bin/env python3
"""Turns the bot's progress, on the standard input, into an SVG chart of level and income against time."""

import math
import re
import sys

WIDTH, HEIGHT, MARGIN = 860, 240, 50
PROGRESS = re.compile(r"hour +(\d+) +level +(\d+) +income +(\S+)")


def chart(title, points, top, colour, label):
    """One panel of (day, value) points."""
    days = math.ceil(max(day for day, _ in points))
    most = math.ceil(max(value for _, value in points) / 10) * 10

    def place(day, value):
        return MARGIN + day / days * (WIDTH - 2 * MARGIN), top + HEIGHT - value / most * (HEIGHT - MARGIN)

    yield f'<text x="{MARGIN}" y="{top + 34}" font-weight="bold">{title}</text>'
    for value in range(0, most + 1, 10):
        x, y = place(0, value)
        yield f'<path d="M{x} {y:.0f}H{WIDTH - MARGIN}" stroke="#ddd"/>'
        yield f'<text x="{x - 6}" y="{y + 4:.0f}" text-anchor="end">{label.format(value)}</text>'
    for day in range(0, days + 1, 5):
        x, y = place(day, 0)
        yield f'<text x="{x:.0f}" y="{y + 18:.0f}" text-anchor="middle">day {day}</text>'
    line = " ".join("{:.0f},{:.0f}".format(*place(*point)) for point in points)
    yield f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2"/>'


def main():
    rows = [(int(hour) / 24, int(level), float(income)) for hour, level, income in PROGRESS.findall(sys.stdin.read())]
    if not rows:
        sys.exit("No progress lines were given; the bot writes them to its standard error stream.")
    levels = [(day, level) for day, level, _ in rows]
    incomes = [(day, math.log10(income)) for day, _, income in rows if income >= 1]
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{2 * HEIGHT + MARGIN}" font-size="13">')
    print('<rect width="100%" height="100%" fill="white"/>')
    print(*chart("Level", levels, 0, "#2f6fd6", "{}"), sep="\n")
    print(*chart("Income a second", incomes, HEIGHT + 20, "#43b649", "1e{}"), sep="\n")
    print("</svg>")


if __name__ == "__main__":
    main()
