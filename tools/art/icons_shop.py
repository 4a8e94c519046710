"""Writes the shop's larger pictures: gold, bundles and boxes."""

from icon_motifs import *
from icons_objects import OBJECTS, briefcase, top_hat


def pyramid(rows, scale, floor):
    return [put(ingot(), (column - (rows - row - 1) / 2) * 92 * scale, floor - (26 + row * 46) * scale, scale)
            for row in range(rows) for column in range(rows - row)]


def gleam():
    return [sparkle(64, -58, 17, WHITE, 2), sparkle(-68, -40, 12, WHITE, 2)]


def chest(colour, contents):
    return [box(-68, -66, 136, 84, shade(colour), 24), contents, box(-74, 14, 148, 66, colour),
            mirrored(box(44, 14, 18, 66, GOLD, 2)), box(-78, 8, 156, 16, GOLD, 6), box(-14, 16, 28, 34, GOLD),
            dot(0, 33, 5)]


def safe():
    return [mirrored(box(36, 60, 24, 20, IRON, 4)), box(-72, -72, 144, 140, STEEL, 16),
            box(-55, -55, 110, 106, IRON, 10),
            put([around(bar("M0 0V-34", GOLD, 6), 6), disc(0, 0, 21, GOLD), dot(0, 0, 7)], 0, -2)]


def trim(colour, badge):
    return [box(-66, -12, 132, 90, colour, 10), mirrored(box(50, 56, 22, 24, light(colour), 6)),
            disc(0, 37, 31, CREAM), put(badge, 0, 37, 0.3), gloss("M-54 12V40", 5)]


def ballot_box(colour, badge):
    return [trim(colour, badge), shape("M-74 -16L-56 -44H56L74 -16Z", light(colour)), line("M-34 -29H34", INK, 8),
            path("M-26 -30L-20 -82L30 -76L25 -30Z", WHITE, 4), tick(MONEY, 2, -54, 0.55),
            box(-76, -18, 152, 20, colour, 7)]


def beam():
    return patch("M-56 -10L-84 -74L-48 -56L-36 -88L-12 -62L8 -92L24 -60L56 -86L54 -52L86 -66L56 -10Z", light(GOLD),
                 0.85)


def open_ballot_box(colour, badge):
    papers = [put(ballot(), x, y, 0.36, angle) for x, y, angle in ((-36, -36, -22), (36, -38, 20), (0, -52, 3))]
    return [beam(), shape("M-66 -10L-54 -26H54L66 -10Z", shade(colour)), papers, trim(colour, badge),
            box(-72, -16, 144, 14, light(colour), 6), gleam()]


def surprise_box(colour, ribbon, opened=False):
    body = [box(-58, -10, 116, 88, colour), put(question(ribbon), 0, 35, 0.62)]
    if not opened:
        return [body, gift_lid(colour, ribbon)]
    return [beam(), star(-30, -34, 22, ribbon), body, put(gift_lid(colour, ribbon), 30, -30, 0.7, 24)]


def bundle(colour, *contents):
    return [burst(92, 78, 14, light(colour)), dot(0, 0, 66, mix(colour, WHITE, 0.6)), contents, gleam()]


def card_back():
    return [box(-66, -90, 132, 180, RARE, 14), rect(-55, -79, 110, 158, GOLD, 8, 0),
            rect(-51, -75, 102, 150, SLATE, 6, 0),
            [star(x, y, 8, GOLD, False) for x in (-36, 36) for y in (-60, 60)], put(rosette(RED), 0, 4, 0.62)]


def savings(step):
    """The offshore island, with a heap of gold that grows over four steps."""
    return [oval(0, 62, 90, 22, SKY), put(palm(), -14, -10, 0.95), put(pyramid(step, 0.4, 68), 24)]


BOXES = {
    "free": (MONEY, gift()), "common": (COMMON, tick(MONEY, scale=2.4)), "rare": (RARE, star(0, 6, 84, RARE)),
    "epic": (EPIC, gem(EPIC)), "legendary": (LEGENDARY, crown()), "moon": (IRON, crescent()),
    "cove": (WOOD, skull()), "gear": (CITY, cog(COUNTRY)),
}
SURPRISES = {"small": (CITY, CREAM), "medium": (EPIC, GOLD), "large": (GOLD, RED)}
GOLD_PILES = (
    pyramid(1, 1.25, 42), pyramid(2, 0.88, 52), pyramid(3, 0.62, 58),
    [put(sack(SAND, put(ingot(), 0, 8, 0.7)), 0, -6, 0.98), put(pyramid(2, 0.44, 80), 44), put(ingot(), -56, 68, 0.48)],
    chest(WOOD, pyramid(3, 0.48, 16)),
    [put(safe(), 0, -20, 0.9), put(pyramid(3, 0.34, 82), -42), put(pyramid(3, 0.34, 82), 42)],
)
BUNDLES = {
    "starter": bundle(MONEY, put(megaphone(), -6, -16, 0.72), put(cash(), -30, 44, 0.46), put(gold(), 36, 40, 0.5)),
    "grassroots": bundle(COUNTRY, put(OBJECTS["yard_sign"], 0, -14, 0.7), put(OBJECTS["pie"], -38, 42, 0.46),
                         put(gold(), 38, 42, 0.48)),
    "lobbyist": bundle(CITY, put(cash(), 0, -34, 0.6), put(briefcase(), -6, 16, 0.72), put(gold(), 42, 48, 0.46)),
    "media": bundle(RARE, put(television(), 0, -12, 0.74), put(OBJECTS["microphone"], -52, 34, 0.5, -50),
                    put(gold(), 36, 46, 0.5)),
    "roadshow": bundle(RED, put(OBJECTS["balloon"], 24, -36, 0.56), put(OBJECTS["bus"], -4, 12, 0.76),
                       put(gold(), 42, 52, 0.42)),
    "time": bundle(EPIC, put(hourglass(), 0, -8, 0.8), put(clock(), -44, 40, 0.42), put(gold(), 40, 44, 0.48)),
    "dream_team": bundle(PINK, put(OBJECTS["crowd"], 0, -18, 0.8), put(ballot_box(*BOXES["epic"]), -40, 42, 0.46),
                         put(gold(), 38, 46, 0.48)),
    "presidential": bundle(GOLD, put(capitol(), 0, -14, 0.8), put(top_hat(), -46, 44, 0.42, -12),
                           put(pyramid(3, 0.32, 74), 34)),
}


def main():
    art = {f"shop_gold_{size + 1}": [pile, gleam()] for size, pile in enumerate(GOLD_PILES)}
    art |= {f"bundle_{name}": parts for name, parts in BUNDLES.items()}
    art |= {f"shop_offshore_{step}": savings(step) for step in range(4)}
    for name, look in BOXES.items():
        art |= {f"box_{name}": ballot_box(*look), f"box_{name}_open": open_ballot_box(*look)}
    for name, look in SURPRISES.items():
        art |= {f"surprise_{name}": surprise_box(*look), f"surprise_{name}_open": surprise_box(*look, opened=True)}
    art |= {"card_back": card_back(), "sale_badge": [burst(90, 74, 16, RED), gloss("M-58 -22A62 62 0 0 1 -26 -56", 5)]}
    write("shop", {name: f'<g stroke-width="4.5">{flatten(parts)}</g>' for name, parts in art.items()}, 320, 320, 1.66)


if __name__ == "__main__":
    main()
