"""Writes trophies, medals, badges, emblems, spells, crafted items and relics."""

from icon_motifs import *
from icons_objects import OBJECTS, book, briefcase, chart, gavel, key, pie, scroll, top_hat

METALS = (BRONZE, STEEL, GOLD, MINT, EPIC)
NUMERALS = ("M-12 -14L3 -24V24", "M-15 -13C-12 -32 22 -28 14 -6L-15 23H16",
            "M-14 -19C8 -36 28 -6 -2 -1C32 2 12 38 -15 19")


def laurel(colour=GOLD):
    leaves = [place(put(shape("M0 16Q-20 -4 0 -22Q20 -4 0 16Z", colour), 72, 0, 1, 22), angle=angle)
              for angle in (-24, 0, 24, 48, 70)]
    return mirrored(leaves)


def wings(colour=WHITE):
    return mirrored(shape("M30 -22L88 -48Q92 -22 74 -12Q86 -6 68 12Q72 30 30 32Z", colour))


def hexagon(radius, colour):
    return burst(radius, radius, 3, colour)


def trophy(tier):
    gleam = [sparkle(*spot) for spot in ((62, 26, 20), (-64, 30, 15), (-50, -72, 18))[:max(0, tier - 1)]]
    return [cup(METALS[tier], put(gem(RED if tier == 4 else RARE), 0, -22, 0.32) if tier > 2 else None), gleam]


def medal(place_index):
    colour = (GOLD, STEEL, BRONZE)[place_index]
    return [shape("M56 -82H18L-20 -14H18Z", RARE), shape("M-56 -82H-18L20 -14H-18Z", RED), disc(0, 26, 57, colour),
            dot(0, 26, 43, light(colour)), place(line(NUMERALS[place_index], INK, 11), 0, 26)]


def epic_badge(tier, earned=True):
    colour = (BRONZE, STEEL, GOLD, CITY, EPIC, RED)[tier] if earned else GREY
    face = crown() if tier == 5 else gem(MINT) if tier > 2 else star(0, 4, 78, WHITE)
    return [burst(88, 68, 6 + 2 * tier, colour), disc(0, 0, 54, shade(colour)),
            put(face, 0, 0, 0.52) if earned else star(0, 2, 36, GREY, False)]


def rank_badge(tier):
    colour = (WOOD, BRONZE, STEEL, GOLD, CITY, RARE, EPIC, RED)[tier]
    if tier < 3:
        face = [bar(f"M-28 {y + 8}L0 {y - 10}L28 {y + 8}", WHITE, 10) for y in range(-14 * tier - 2, 14 * tier, 28)]
    else:
        face = put(gem(MINT), 0, 0, 0.52) if tier > 5 else star(0, -2, 42, WHITE if tier < 5 else GOLD)
    badge = [shield(colour), face]
    if tier < 4:
        return badge
    return [wings(GOLD if tier > 5 else WHITE), put(badge, 0, 14, 0.82),
            put(crown(), 0, -60, 0.46) if tier == 7 else ""]


def emblem(colour, face):
    return [disc(0, 0, 84, GOLD), disc(0, 0, 71, colour), put(face, 0, 0, 0.66)]


def spell(colour, face):
    return [hexagon(90, colour), polygon(spikes(72, 40, 12), light(colour), 0), put(face, 0, 0, 0.68),
            sparkle(58, -54, 22), sparkle(-60, 50, 15)]


def potion(colour, face):
    return [box(-17, -84, 34, 26, WOOD), shape("M-20 -58V-34C-92 -2 -66 80 0 80S92 -2 20 -34V-58Z", "#dff4ff"),
            patch("M-52 8Q-24 -4 0 8T52 8C62 44 34 73 0 73S-62 44 -52 8Z", colour), box(-28, -66, 56, 15, WHITE),
            put(face, 0, 34, 0.36)]


def quill():
    return [shape("M-26 32C-30 -40 30 -78 78 -80C70 -20 40 20 -26 32Z", GOLD), line("M-38 50Q0 -14 50 -54", INK, 5),
            box(-72, 42, 66, 38, EPIC, 12), box(-56, 32, 34, 14, STEEL, 4)]


def relic(colour, face):
    return [put(burst(76, 56, 10, light(colour)), 0, -12), put(face, 0, -14, 0.7), box(-50, 52, 100, 16, WHITE, 4),
            box(-62, 66, 124, 18, colour, 5)]


EMBLEMS = {
    "labor": (COUNTRY, OBJECTS["hard_hat"]), "business": (MONEY, briefcase()), "media": (EPIC, OBJECTS["microphone"]),
    "grassroots": (CITY, OBJECTS["corn"]), "celebrity": (RED, star(0, 6, 84, GOLD)),
}
SPELLS = {
    "cash": (MONEY, sack()), "speed": (RARE, bolt()), "votes": (RED, tilt(ballot(), 10)), "charm": (PINK, heart()),
    "rally": (COUNTRY, megaphone(RARE)), "time": (EPIC, hourglass()),
}
ITEMS = {
    "energy_drink": [box(-38, -80, 76, 160, STEEL, 12), box(-46, -66, 92, 132, MONEY, 10), put(bolt(), 0, 0, 0.62)],
    "charm_tonic": potion(PINK, heart()),
    "victory_speech": scroll(put(megaphone(), 0, 0, 0.52)),
    "gift_basket": [bar("M-56 10C-60 -100 60 -100 56 10", WOOD, 9), disc(-30, -2, 25, RED), disc(32, -2, 25, MONEY),
                    disc(0, -12, 26, GOLD), shape("M-68 14H68L52 78H-52Z", light(WOOD)),
                    line("M-58 50H58M-28 24V76M0 24V76M28 24V76", WOOD, 5), box(-76, 6, 152, 20, WOOD, 10)],
    "lucky_horseshoe": [bar("M-42 -64C-86 30 -40 62 0 62S86 30 42 -64", GOLD, 26),
                        mirrored([dot(x, y, 5) for x, y in ((50, -42), (59, 0), (42, 46))]), sparkle(0, -14, 28)],
    "playbook": book(CITY, chart()),
    "prize_pie": [pie(), put(rosette(RARE), 48, 40, 0.5)],
    "dossier": [shape("M-78 -62H-24L-10 -46H70V66H-78Z", AMBER), tilt(box(-56, -52, 112, 90, WHITE, 3), 6),
                shape("M-66 -20H84L70 68H-78Z", GOLD), put(OBJECTS["magnifier"], 2, 24, 0.45)],
}
RELICS = {"quill": (RARE, quill()), "gavel": (MONEY, gavel()), "hat": (EPIC, top_hat(STEEL)), "key": (RED, key())}


def main():
    awards = {f"trophy_{tier + 1}": trophy(tier) for tier in range(5)}
    awards |= {f"medal_{index + 1}": medal(index) for index in range(3)}
    awards |= {f"badge_epic_{tier + 1}": epic_badge(tier) for tier in range(6)}
    awards |= {f"badge_epic_{tier + 1}_empty": epic_badge(tier, earned=False) for tier in range(6)}
    awards |= {f"badge_rank_{tier + 1}": rank_badge(tier) for tier in range(8)}
    awards |= {f"{name}_icon": emblem(*look) for name, look in EMBLEMS.items()}
    write("awards", awards)
    items = {f"spell_{name}": spell(*look) for name, look in SPELLS.items()}
    items |= {f"item_{name}": parts for name, parts in ITEMS.items()}
    items |= {f"relic_{name}": relic(*look) for name, look in RELICS.items()}
    write("items", items)


if __name__ == "__main__":
    main()
