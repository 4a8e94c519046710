"""Writes the currencies of every world and the equipment of the live events."""

from icon_motifs import *
from icons_awards import hexagon
from icons_objects import OBJECTS


def crystals(colour):
    prism = [shape("M-22 70L-28 -42L0 -78L28 -42L22 70Z", colour), patch("M0 -72L-24 -41L-19 66H0Z", WHITE, 0.4)]
    return [put(prism, -40, 22, 0.66, -28), put(prism, 42, 20, 0.7, 26), prism, box(-54, 58, 108, 22, GREY, 11)]


def cheese():
    return [shape("M-78 -4L26 -62Q72 -48 78 -14Z", light(GOLD)), shape("M-78 -4L78 -14V54L-78 64Z", GOLD),
            [dot(*hole, AMBER) for hole in ((-44, 30, 14), (4, 14, 9), (42, 28, 15), (-6, 45, 7))],
            ellipse(22, -34, 15, 7, AMBER, 0)]


def anchor(colour=STEEL):
    return [bar("M0 -42V70M-32 -22H32M-60 26Q-48 70 0 70T60 26", colour, 13), ring(0, -60, 16, colour, 9),
            mirrored(shape("M66 4L80 42L40 34Z", colour))]


def pearl():
    return [shape("M-40 40C-100 0 -84 -44 -54 -42Q-46 -76 -18 -64Q0 -86 18 -64Q46 -76 54 -42C84 -44 100 0 40 40Z",
                  PINK),
            line("M-54 -42L-20 20M-18 -64L-6 10M18 -64L6 10M54 -42L20 20", shade(PINK), 5),
            shape("M-74 36H74C60 90 -60 90 -74 36Z", PINK), disc(0, 16, 33, WHITE), sparkle(24, -8, 17)]


def ascension_token(tier):
    colour = (MONEY, RARE, EPIC, LEGENDARY)[tier]
    frame = (disc(0, 0, 76, colour), burst(88, 64, 4, colour), hexagon(86, colour), burst(88, 68, 10, colour))[tier]
    return [frame, dot(0, 0, 52, shade(colour)),
            [bar(f"M-26 {y + 9}L0 {y - 9}L26 {y + 9}", WHITE, 8) for y in range(10 * tier, -10 * tier - 1, -20)]]


def boot(colour, cuff):
    return [shape("M-54 -54H18V4Q76 10 74 56H-54Z", colour), box(-62, -74, 88, 32, cuff, 12),
            box(-60, 50, 140, 24, IRON, 10), line("M-6 -22H16M-6 0H16", cuff, 7)]


def pirate_hat():
    return [shape("M-86 36Q-80 -4 -56 -8C-44 -78 44 -78 56 -8Q80 -4 86 36Q0 70 -86 36Z", RED),
            bar("M-80 36Q0 66 80 36", GOLD, 7), put(skull(), 0, -4, 0.48)]


RESOURCES = {
    "points": cash(),
    "premium": gold(),
    "prestige": rosette(EPIC),
    "epic": [hexagon(86, EPIC), hexagon(64, light(EPIC)), put(crown(), 0, -2, 0.54)],
    "event": ticket(CITY),
    "event_uncommon": coin(RARE, star(0, 3, 44, WHITE)),
    "event_rare": gem(PINK),
    "contract": [burst(82, 72, 12, RED), dot(0, 0, 54, shade(RED)), tick(CREAM, 0, 0, 1.3)],
    "endorsement": coin(CITY, put(OBJECTS["thumbs_up"], 0, -2, 0.58)),
    "moon_points": [put(bill(IRON), -2, -20, 0.95, -16),
                    put([box(-78, -44, 156, 88, RARE, 14), put(crescent(), -34, 0, 0.4), dollar(WHITE, 34, 0, 0.8)],
                        0, 20, 1, 5)],
    "moon_event": cheese(),
    "moon_event_uncommon": crystals(MINT),
    "moon_event_rare": [shape("M-58 -4L20 -78L14 -46L80 -80L48 -14L78 -20L6 58Z", LEGENDARY), disc(-26, 26, 50, EPIC),
                        dot(-40, 12, 12, shade(EPIC)), dot(-10, 42, 9, shade(EPIC)), sparkle(0, 6, 16)],
    "cove_points": [put(coin(), 28, -22, 0.72), put(coin(GOLD, put(skull(), 0, 0, 0.62)), -16, 16, 0.88)],
    "cove_event": [shape("M-44 -72H44Q80 0 44 74H-44Q-80 0 -44 -72Z", WOOD),
                   line("M-16 -70Q-28 0 -16 72M16 -70Q28 0 16 72", BARK, 4), bar("M-56 -40H56M-56 42H56", STEEL, 9)],
    "cove_event_uncommon": pearl(),
    "cove_event_rare": gem(RED),
} | {f"ascension_tier{tier + 1}": ascension_token(tier) for tier in range(4)}

MOON_EQUIPMENT = {
    "helmet": [mirrored(box(58, -26, 24, 48, COUNTRY)), disc(0, -8, 70, WHITE), box(-50, -44, 100, 74, RARE, 34),
               gloss("M-34 -8Q-32 -26 -14 -30"), box(-50, 52, 100, 26, STEEL)],
    "boots": boot(WHITE, COUNTRY),
    "jetpack": [box(-30, -36, 60, 56, IRON), mirrored(
        shape("M22 44Q18 68 38 88Q58 68 54 44Z", GOLD), box(20, 26, 36, 22, IRON, 4),
        shape("M10 32V-40C10 -92 66 -92 66 -40V32Z", STEEL), rect(10, -34, 56, 18, RED, 0, 5))],
    "ray_gun": tilt([shape("M-48 10H-14L-26 70H-62Z", IRON), bar("M20 -12H68", STEEL, 10),
                     shape("M-58 -36L-66 -68L-14 -42Z", GOLD),
                     oval(-24, -12, 54, 35, RED), box(34, -36, 12, 48, GOLD, 6), disc(72, -12, 13, MINT),
                     gloss("M-58 -18Q-46 -32 -24 -32")], -12),
    "flag": flag(RARE, put(crescent(), 12, -19, 0.38)),
    "rover": [bar("M-34 -10V-52", STEEL, 6), box(-52, -74, 56, 30, WHITE), dot(-10, -59, 7, RARE),
              shape("M10 -12C10 -54 66 -54 66 -12Z", SKY), box(-76, -14, 152, 50, WHITE, 12),
              line("M-60 6H60", COUNTRY, 9),
              [[disc(x, 50, 24, IRON), dot(x, 50, 9, GOLD)] for x in (-54, 0, 54)]],
    "satellite": tilt([bar("M-40 0H40M0 0V-58", STEEL, 6),
                       mirrored(box(36, -28, 54, 56, RARE, 3), line("M63 -24V24M40 0H86", SKY, 4)),
                       box(-23, -30, 46, 72, GOLD), shape("M-32 -68H32C26 -32 -26 -32 -32 -68Z", WHITE)], 35),
    "robot": [bar("M0 -40V-66", STEEL, 5), disc(0, -70, 12, RED), mirrored(box(56, -4, 26, 42, COUNTRY)),
              box(-64, -42, 128, 116, STEEL, 26), box(-48, -22, 96, 50, SLATE, 20), mirrored(dot(22, 3, 12, MINT)),
              line("M-20 46Q0 60 20 46")],
}

COVE_EQUIPMENT = {
    "hat": pirate_hat(),
    "cutlass": tilt([shape("M-12 34Q-4 -40 -18 -100Q44 -58 14 34Z", STEEL), bar("M0 40V78", WOOD, 14),
                     bar("M-28 36H22Q50 70 2 86", GOLD, 9), gloss("M4 -60Q10 -30 4 10", 4)], 42),
    "hook": [bar("M0 24V-6C56 -16 46 -76 2 -74Q-28 -72 -32 -42", STEEL, 14), shape("M-42 70C-46 0 46 0 42 70Z", WOOD),
             box(-50, 60, 100, 20, GOLD)],
    "spyglass": tilt([box(-88, -14, 56, 28, GOLD, 5), box(-44, -21, 62, 42, BRONZE, 5), box(8, -28, 66, 56, RED, 5),
                      box(64, -34, 22, 68, GOLD), gloss("M20 -14H52")], -35),
    "compass": [ring(0, -68, 13, GOLD, 7), disc(0, 12, 70, GOLD), disc(0, 12, 54, CREAM),
                put([path("M-14 0L0 -46L14 0Z", RED, 4), path("M-14 0L0 46L14 0Z", RARE, 4)], 0, 12, 1, 35),
                dot(0, 12, 6, GOLD)],
    "parrot": [shape("M-18 -52L-46 -80L-6 -70L2 -86L18 -60Z", GOLD),
               shape("M-58 80C-62 20 -50 -68 4 -68C54 -68 48 0 30 20Q40 50 30 80Z", RED),
               shape("M-58 80Q-74 20 -30 14Q2 34 -10 80Z", RARE), oval(10, -30, 19, 21, WHITE), dot(12, -31, 7),
               shape("M32 -46Q88 -46 70 18Q58 -6 28 -6Z", GOLD)],
    "map": [shape("M-78 -54L-26 -68L26 -54L78 -68V56L26 70L-26 56L-78 70Z", SAND),
            patch("M-26 -64L26 -50V66L-26 52Z", CREAM),
            line("M-56 40L-50 28M-38 16L-26 14M-10 20L2 20M16 12L22 2", BARK),
            line("M26 -38L56 -8M56 -38L26 -8", RED, 11)],
    "anchor": anchor(),
}


def main():
    write("resources", {f"resource_{name}": parts for name, parts in RESOURCES.items()})
    # Pictures that the game asks for by name.
    write("resources", {"crypto": RESOURCES["ascension_tier1"], "Premium_icon": RESOURCES["premium"]})
    for world, pieces in (("moon", MOON_EQUIPMENT), ("cove", COVE_EQUIPMENT)):
        write("equipment", {f"equipment_{world}_{name}": parts for name, parts in pieces.items()})


if __name__ == "__main__":
    main()
