"""Writes the backings of the items in a box, one for each rarity, and the emblems of the sides."""

from icon_motifs import *
from icons_interface import GLYPHS
from icons_objects import OBJECTS

RARITIES = {"None": SAND, "Common": COMMON, "Rare": RARE, "Epic": EPIC, "Legendary": LEGENDARY}


def backing(colour):
    return [rect(-93, -93, 186, 186, shade(colour), 20, 3.5), rect(-85, -85, 170, 170, colour, 14, 0),
            around(patch("M0 0L-11 -82H11Z", light(colour)), 12), dot(0, 0, 44, light(colour))]


def main():
    art = {f"{side}_icon": GLYPHS[f"icon_{side}"] for side in ("city", "country", "neutral")}
    art["employees"] = OBJECTS["crowd"]
    for name, colour in RARITIES.items():
        art[f"GachaBoxGridBacking{name}"] = backing(colour)
        art[f"GachaBoxGridBacking{name}_Pressed"] = backing(shade(colour))
    write("cards", art)


if __name__ == "__main__":
    main()
