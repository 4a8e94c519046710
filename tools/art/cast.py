"""Reads cast.txt: who the figures are and what they look like."""

from dataclasses import dataclass, replace
from pathlib import Path

import palette
from figure_heads import JAWS

TONES = {
    "fair": "#ffdfc7", "peach": "#f9c9a3", "olive": "#e6b583", "tan": "#d49a68", "brown": "#b0734a", "deep": "#8a5638",
    "alien": "#9be07a", "steel": "#c3cfe0", "lilac": "#c9a6f0",
}
COLOURS = {
    "black": "#38324d", "brown": "#6f4429", "auburn": "#9c4228", "ginger": "#e87d2e", "blond": "#f5cd5c",
    "grey": "#aeb4c6", "white": "#f6f6fb", "plum": "#6b3467", "teal": palette.CITY, "orange": palette.COUNTRY,
    "green": palette.MONEY, "gold": palette.GOLD, "red": palette.RED, "pink": palette.PINK, "sky": palette.SKY,
    "blue": palette.RARE, "purple": palette.EPIC, "navy": "#33417a", "slate": "#56659c", "cream": palette.CREAM,
    "sand": palette.SAND, "wood": palette.WOOD,
}
FEATURES = {
    "jaw": tuple(JAWS),
    "eyes": ("dots", "lashes", "sleepy", "sly", "keen", "bushy"),
    "nose": ("big", "sharp"),
    "mouth": ("smirk", "grin", "buck", "lips"),
}


@dataclass(frozen=True)
class Look:
    tone: str
    hair: str
    hair_colour: str
    outfit: str
    colour: str
    trim: str = palette.GOLD
    jaw: str = "round"
    eyes: str = "round"
    nose: str = "button"
    mouth: str = "smile"
    hat: str = ""
    hat_colour: str = palette.RED
    prop: str = ""
    extras: tuple = ()

    @property
    def trousers(self):
        if self.outfit == "spacesuit":
            return self.colour
        return palette.shade(self.colour) if self.outfit == "suit" else palette.SLATE

    @property
    def shoes(self):
        if self.outfit == "spacesuit":
            return self.trim
        return palette.RED if self.outfit in ("tee", "hoodie", "dress") else "#6f4429"


@dataclass(frozen=True)
class Figure:
    group: str
    id: str
    name: str
    blurb: str
    look: Look


def parse_look(text):
    tone, hair, outfit, *words = text.split()
    style, hair_colour = hair.split(":")
    clothes, *colours = outfit.split(":")
    fields = {"extras": ()}
    for word in words:
        feature = next((name for name, choices in FEATURES.items() if word in choices), None)
        if feature:
            fields[feature] = word
        elif word[0] == "^":
            fields["hat"], colour = word[1:].split(":")
            fields["hat_colour"] = COLOURS[colour]
        elif word[0] == "@":
            fields["prop"] = word[1:]
        else:
            fields["extras"] += (word,)
    return Look(TONES[tone], style, COLOURS[hair_colour], clothes, *(COLOURS[name] for name in colours), **fields)


def figures():
    group = ""
    for row in Path(__file__).with_name("cast.txt").read_text().splitlines():
        if row.startswith("#"):
            group = row[1:].strip()
        elif row:
            identifier, name, blurb, look = (cell.strip() for cell in row.split("|"))
            yield Figure(group, identifier, name, blurb, parse_look(look))


def career_looks(figure):
    """A starter's six outfits, from the back yard to the world stage."""
    look, city = figure.look, figure.id.startswith("city")
    face = tuple(extra for extra in look.extras if extra not in ("tie", "scarf"))
    stetson = {} if city else {"hat": "cowboy", "hat_colour": palette.CREAM}
    return [
        replace(look, outfit="hoodie" if city else "overalls", extras=face),
        replace(look, outfit="shirt" if city else "plaid", extras=face + ("rosette",), prop="flag"),
        replace(look, outfit="vest", extras=face + ("bow",), prop="megaphone"),
        replace(look, extras=look.extras + ("rosette",), prop="mic", **stetson),
        replace(look, colour=COLOURS["navy"], trim=look.colour, extras=look.extras + ("sash",), **stetson),
        replace(look, colour=COLOURS["white"], trim=look.colour, extras=face + ("sash", "chain"), hat="laurel",
                hat_colour=palette.GOLD),
    ]


EQUIPMENT = {
    "moon": (("hardhat", "gold", "cheese"), ("headset", "blue", "wrench"), ("antennae", "green", "flask"),
             ("crown", "gold", "flag")),
    "cove": (("bandana", "green", "mug"), ("captain", "blue", "spyglass"), ("tophat", "purple", "parrot"),
             ("crown", "gold", "cash")),
}


def equipped_looks(figure):
    return [replace(figure.look, hat=hat, hat_colour=COLOURS[colour], colour=COLOURS[colour], prop=prop)
            for hat, colour, prop in EQUIPMENT[figure.id.split("_")[0]]]


def skins():
    looks = {}
    for figure in figures():
        looks[figure.id] = figure.look
        if figure.group == "Starters":
            looks |= {f"{figure.id}_{i}": look for i, look in enumerate(career_looks(figure), 1)}
        elif figure.id.endswith(("_male", "_female")):
            looks |= {f"{figure.id}_gear_{i}": look for i, look in enumerate(equipped_looks(figure), 1)}
    return looks
