#!/usr/bin/env python3
"""Writes the game's sounds to assets/audio: all of them, or those whose names are given. Needs oggenc."""

import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from effects import EFFECTS
from music import LOOPS

FOLDER = Path(__file__).resolve().parents[2] / "assets/audio"
SOUNDS = {f"{kind}_{make.__name__}": make for kind, family in (("music", LOOPS), ("sfx", EFFECTS)) for make in family}


def write(name):
    SOUNDS[name]().write(FOLDER / f"{name}.ogg")
    return name


def main():
    names = sys.argv[1:] or list(SOUNDS)
    if not SOUNDS.keys() >= set(names):
        sys.exit("The sounds are: " + ", ".join(SOUNDS))
    FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        for name in pool.map(write, names):
            print(name)


if __name__ == "__main__":
    main()
