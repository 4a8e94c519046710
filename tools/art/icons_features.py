"""Writes the icons of the tabs and of the feature buttons."""

from icon_motifs import *
from icons_awards import medal
from icons_objects import OBJECTS, clipboard, piggy
from icons_shop import ballot_box


def storefront(colour, goods):
    awning = [shape(f"M{x * 0.8:g} -68h25.6L{x + 32} -20a16 16 0 0 1 -32 0Z", WHITE if i % 2 else colour)
              for i, x in enumerate(range(-80, 80, 32))]
    return [box(-66, -30, 132, 104, CREAM, 4), put(goods, 0, 30, 0.48), awning, box(-76, 64, 152, 16, WOOD)]


def headquarters():
    windows = [rect(x, y, 20, 20, GOLD, 3, 4) for x in (-38, -10, 18) for y in (-26, 6)]
    return [box(-54, -42, 108, 118, CITY, 4), box(-64, -54, 128, 18, CREAM), windows, box(-16, 40, 32, 36, CREAM, 4),
            box(-70, 70, 140, 12, STEEL, 6), put(coin(), 0, -62, 0.33)]


def die(colour, pips):
    return [box(-42, -42, 84, 84, colour, 18),
            [dot(x * 21, y * 21, 8, INK if colour == WHITE else WHITE) for x, y in pips]]


def fast_forward(colour, count=2):
    return [shape(f"M{x} -42L{x + 54} 0L{x} 42Z", colour) for x in range(20 * count - 44, -20 * count - 5, -40)]


def time_warp(size):
    colour = (CITY, EPIC, LEGENDARY)[size]
    return [put(hourglass(GOLD, colour), -16, 0, 0.8 + 0.1 * size), put(fast_forward(colour, size + 1), 42, 36, 0.6)]


def offshore():
    return [oval(0, 62, 86, 20, SKY), put(palm(), -8, -8, 0.92), put(coin(), 48, 42, 0.4)]


def greyed(parts):
    def to_grey(match):
        level = 70 + sum(bytes.fromhex(match[2])) // 5
        return match[0] if "#" + match[2] == INK else match[1] + f"{level:02x}" * 3
    return re.sub(r"(#(?:lit)?)([0-9a-f]{6})", to_grey, flatten(parts))


TABS = {
    "investments": headquarters(),
    "upgrades": [put(arrow(GOLD), 44, 26, 0.6), put(arrow(MONEY), -16, 0), sparkle(56, -52, 22)],
    "candidate": [person(), put(rosette(GOLD), 40, 54, 0.3)],
    "politicians": [put(box(-48, -66, 96, 132, EPIC, 12), -26, 0, 1, -15),
                    put([box(-52, -72, 104, 144, GOLD, 12), rect(-41, -61, 82, 122, CREAM, 6, 4),
                         put(person(COUNTRY, STEEL, RARE), 0, 12, 0.6)], 20, 2, 1, 9)],
    "endorsements": OBJECTS["thumbs_up"],
    "shop": storefront(RED, gold()),
    "more": [box(x, y, 64, 64, colour, 16) for x, y, colour in
             ((-72, -72, CITY), (8, -72, GOLD), (-72, 8, RED), (8, 8, RARE))],
}

FEATURES = {
    "retire": [bar("M14 -40L34 70", STEEL, 6), put([shape("M-70 0C-62 -66 62 -66 70 0Z", RED),
                                                    shape("M-26 0Q-22 -42 0 -50Q22 -42 26 0Z", WHITE)], 10, -28, 1,
                                                    -10),
               box(-82, 64, 164, 18, GOLD, 9), bar("M-56 36L-64 62M4 42L14 62", WOOD, 6),
               bar("M-74 0L-46 38H14", CITY, 13)],
    "ascend": [put(arrow(GOLD), 0, -14, 0.92), put(cloud(), -36, 54, 0.56), put(cloud(), 38, 56, 0.52),
               sparkle(-60, -54, 19), sparkle(62, -60, 14)],
    "trophies": cup(),
    "contracts": clipboard(RARE),
    "contract_shop": storefront(RARE, [burst(74, 64, 12, RED), tick(CREAM, 0, 0, 1.4)]),
    "leaderboard": [box(-82, 14, 56, 62, STEEL, 5), box(26, 34, 56, 42, BRONZE, 5), box(-29, -12, 58, 88, GOLD, 5),
                    line("M-9 20L3 12V52", INK, 9), star(0, -50, 35, GOLD)],
    "inventory": [bar("M-20 -58C-20 -86 20 -86 20 -58", BARK, 7), mirrored(box(50, 10, 28, 56, BARK, 12)),
                  box(-60, -60, 120, 140, COUNTRY, 32), box(-38, 26, 76, 40, light(COUNTRY), 10),
                  shape("M-60 -28Q-60 -60 -28 -60H28Q60 -60 60 -28Q56 6 0 6T-60 -28Z", WOOD),
                  box(-12, -8, 24, 26, GOLD, 6)],
    "crafting": [shape("M-82 4H72V26Q34 28 30 52L52 78H-40L-18 52Q-20 36 -38 34Q-72 32 -82 4Z", STEEL),
                 put([bar("M0 0H74", WOOD, 11), box(-20, -30, 38, 60, RED)], -8, -40, 1, -18),
                 sparkle(-56, -24, 21, GOLD)],
    "gambling": [put(die(RED, ((-1, -1), (0, 0), (1, 1))), 34, -30, 1, 18),
                 put(die(WHITE, ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1))), -28, 28, 1.08, -14)],
    "equipment": [shield(CITY), put(cog(GOLD), 0, -2, 0.56)],
    "spells": [bar("M-64 68L16 -16", EPIC, 15), put(star(0, 0, 54, GOLD), 26, -26, 1, 14), sparkle(-52, -42, 22, PINK),
               sparkle(54, 52, 20, SKY)],
    "bank": piggy(),
    "bank_disabled": greyed(piggy()),
    "offshore": offshore(),
    "offshore_disabled": greyed(offshore()),
    "speed_boost": [disc(0, 0, 78, RARE), put(fast_forward(GOLD), 8, 0)],
    "ad_bonus": [put(television(colour=EPIC), -6, -4, 0.95), put(arrow(MONEY), 54, 46, 0.5)],
    "offer_wall": [put(clipboard(EPIC), -16, -2, 0.95), put(gold(), 36, 48, 0.56)],
    "sale": tilt([shape("M-46 -42L0 -88L46 -42V76H-46Z", RED), circle(0, -50, 9, CREAM, 4)], 40)
    + place([line("M18 -26L-18 26", WHITE, 9), dot(-19, -16, 11, WHITE), dot(19, 16, 11, WHITE)], -12, 16),
    "live_event": [put(OBJECTS["calendar"], -4, 0, 0.96), sparkle(66, 50, 26, PINK)],
    "event_moon": [put(crescent(), -6, 4), put(rocket(), 32, -28, 0.56)],
    "event_cove": flag(IRON, put(skull(), 12, -19, 0.48)),
    "achievements": [medal(0)[:4], star(0, 28, 36, WHITE)],
    "staffer": [person(CITY, COUNTRY, GOLD), bar("M-46 -20C-56 -98 56 -98 46 -20", STEEL, 4),
                box(-56, -36, 18, 34, RED),
                box(38, -36, 18, 34, RED), line("M46 -2Q44 14 26 14", INK, 5), dot(24, 14, 7, RED)],
    "votes": ballot_box(RARE, star(0, 6, 84, RED)),
} | {f"time_warp_{size + 1}": time_warp(size) for size in range(3)}


def main():
    write("features", {f"tab_{name}": parts for name, parts in TABS.items()})
    write("features", {f"feature_{name}": parts for name, parts in FEATURES.items()})
    # Pictures that the game asks for by name.
    write("features", {"TimeWarp_icon": FEATURES["time_warp_1"], "ad_icon": FEATURES["ad_bonus"]})
    write("features", {"zmr_trophies": FEATURES["trophies"], "achievements_icon": FEATURES["achievements"],
                       "secret_icon": OBJECTS["key"]})


if __name__ == "__main__":
    main()
