"""What surrounds the floors in each world: roof, lobby, backdrop, things that drift by, and the events' banners."""

from drawing import circle, ellipse, line, path, place, rect
from palette import CITY, COUNTRY, CREAM, EPIC, GOLD, INK, NAVY, RARE, RED, SAND, SKY, WHITE, WOOD, light, mix, shade

from . import emblems, event_machines, props, walls
from .floors import FLOORS
from .rooms import FRAMES
from .shapes import (BRICK, FINE, GLASS, GLOW, IRON, LEAF, LIME, SEA, SPACE, STEEL, STRAW, TIMBER, awning, ball, block,
                     box, dot, egg, gradient, legs, puff, shape, sparkle, star, tube)

ROOF = (1080, 420)
STREET = (1080, 420)
BACKDROP = (1920, 1920)
BANNER = (960, 400)
CLOUD = (360, 160)
FLYER = (320, 200)
SIDE = (420, 900)

DUST = "#b9bdd8"
BEACH = "#f6dc9c"
CAMPAIGN = FLOORS["default"][1]
COLONY = FLOORS["moon"][7]


def _ballot_badge(radius):
    return [ball(0, 0, radius, RED, 6), circle(0, 0, radius * 0.72, WHITE, FINE), star(0, 2, radius * 0.56, RARE)]


def _flag(x, bottom, height, colour):
    cloth = [shape("M4 8q30-14 60 0t60 0v76q-30 14-60 0t-60 0z", colour), star(62, 47, 24, WHITE, 0)]
    return place([tube(f"M0 0v{height}", STEEL, 6), cloth, ball(0, -4, 10, GOLD, FINE)], x, bottom - height)


def _fan(x, y):
    rings = ((54, RED), (37, WHITE), (20, RARE))
    return [path(f"M{x - size} {y}a{size} {size} 0 0 0 {2 * size} 0z", colour, FINE) for size, colour in rings]


def _skull():
    return [tube("M-46 44l92-56M46 44l-92-56", WHITE, 8), block(0, 38, 38, 30, WHITE, 8), egg(0, -10, 36, 33, WHITE),
            dot(-14, -6, 9), line("M8-5q7-8 14 0M-7 26v10M7 26v10", INK, 4)]


def _earth(x, y, scale):
    land = "M-70-44q30-40 62-30q14 24-12 36q8 30-22 40q-30-12-28-46zM14 6q30-26 62-8q4 46-36 72q-24-6-12-36z"
    return place([dot(0, 0, 124, SKY, 0.16), ball(0, 0, 100, RARE, 6), path(land, LEAF, 0),
                  puff(36, -46, 0.8, WHITE, 0),
                  puff(-34, 46, 0.7, WHITE, 0)], x, y, scale)


def _craters(spots, colour):
    return [[ellipse(x, y + 3, size, size * 0.3, light(colour), 0), ellipse(x, y, size, size * 0.28, shade(colour), 0)]
            for x, y, size in spots]


def _stars(width, height, count):
    return [sparkle(i * i * 137 % width + i % 7, (i * 397 + i * i * 13) % height, 4 + i * 5 % 11,
                    WHITE if i % 4 else GLOW)
            for i in range(1, count)]


def _waves(y, colour, width, outline=0):
    return path(f"M-40 {y}" + "q40 26 80 0" * (width // 80 + 2) + "v900H-40z", colour, outline)


def _ship():
    sails = [[tube(f"M{x} 0v{-height}", TIMBER, 6),
              shape(f"M{x - 46} {24 - height}h92q20 44 0 {height - 66}h-92q20-44 0 {66 - height}z", CREAM)]
             for x, height in ((-56, 170), (56, 200))]
    return [sails, path("M58-204l48 10l-48 14z", RED, FINE), star(64, -112, 22, RED, 0),
            shape("M-150-44h62l10 22h170l70-20q-20 92-90 92h-160q-56-10-62-94z", WOOD), line("M-136-2h276", GOLD, 6),
            [circle(x, 22, 8, NAVY, 3) for x in (-70, -24, 22, 68)]]


def main_roof():
    tank = [legs(44, 80, IRON), line("M-44-76l88 66M44-76l-88 66", INK, 4), place(props.barrel(), 0, -72, 1.6),
            shape("M-66-204l66-48l66 48z", COUNTRY)]
    horn = [tube("M0 0v-120", IRON, 8), shape("M-10-132l80-40v92l-80-28z", WHITE), ellipse(70, -126, 14, 46, RED, 5),
            block(-16, -102, 34, 36, RED, 10)]
    return [place(tank, 130, 360), place(horn, 930, 360), _flag(540, 130, 108, RARE),
            shape("M420 236a120 120 0 0 1 240 0z", CITY),
            line("M540 118q-64 30-64 116M540 118q64 30 64 116", shade(CITY), 5),
            block(540, 360, 280, 130, CREAM), [block(x, 360, 22, 116, WHITE, 3) for x in (426, 464, 616, 654)],
            block(540, 246, 310, 24, SAND), place(_ballot_badge(44), 540, 298), place(props.plant(CAMPAIGN), 320, 372),
            place(emblems.hen(), 780, 320, 0.7), box(2, 362, 1076, 64, FRAMES["main"], 0),
            box(-8, 346, 1096, 24, CREAM),
            [_fan(x, 364) for x in range(90, 1080, 180)]]


def moon_roof():
    dish = [shape("M-90 0a90 66 0 0 0 180 0z", WHITE), tube("M-60 0l60-66l60 66", STEEL, 4), ball(0, -70, 12, RED)]
    dome = "M310 360a230 240 0 0 1 460 0z"
    solar = [box(-90, -44, 180, 88, RARE), line("M-45-42v84M0-42v84M45-42v84M-88 0h176", light(RARE), 3)]
    return [tube("M150 360v-130M930 360v-90", IRON, 14), place(dish, 160, 190, angle=24),
            place(solar, 930, 250, angle=-18),
            _flag(540, 124, 100, EPIC), path(dome, GLASS, 0, 0.5), place(props.plant(COLONY), 410, 362),
            place(props.space_suit(COLONY), 540, 356, 0.95), place(props.ballot_box(COLONY), 664, 356, 0.9),
            path(dome, "none", 7), line("M346 290q20-100 110-138", WHITE, 10), box(2, 352, 1076, 74, STEEL, 18),
            [circle(x, 384, 11, LIME if x % 180 == 90 else GOLD, FINE) for x in range(90, 1080, 90)]]


def cove_roof():
    sail = "M340 130h400q44 90 0 180q-200-40-400 0q44-90 0-180z"
    return [line("M540 60L40 350M540 60L1040 350M540 100L220 350M540 100L860 350", TIMBER, 5),
            tube("M540 360v-340", WOOD, 18),
            shape("M552 14q40-14 76 0t76 0l-20 36l20 36q-40 14-76 0t-76 0z", NAVY), place(_skull(), 618, 46, 0.56),
            shape(sail, CREAM),
            path("M412 133h56q30 80 8 158l-60 5q30-84-4-163zM626 133h56q40 84 0 165l-60-7q34-80 4-158z", RED, 0),
            tube("M320 128h440", WOOD, 10), place(emblems.parrot(), 350, 86, 0.8), place(props.barrel(), 130, 340),
            place(props.helm(None), 930, 280, 1.3), [block(x, 384, 18, 56, WOOD, 8) for x in range(27, 1080, 54)],
            box(-8, 320, 1096, 20, light(WOOD)), box(2, 376, 1076, 50, TIMBER, 0), line("M8 396h1064", GOLD, 6)]


def _facade(wall, colour, frame):
    return [rect(0, 0, 1080, 310, colour, 0, 0), place(wall(colour), 0, 40),
            [box(x, -6, 40, 316, frame, 0) for x in (2, 1038)], box(-8, -6, 1096, 52, frame, 0)]


def main_street():
    shops = [place([box(-120, -180, 240, 140, CREAM), rect(-106, -166, 212, 108, GLASS, 4, FINE),
                    place(emblem(), -50, -96, 0.7), place(emblems.yard_sign(), 50, -96, 0.7), awning(270, -204, colour),
                    block(0, -24, 256, 22, colour)], x, 300)
             for x, colour, emblem in ((210, CITY, emblems.coffee), (870, COUNTRY, emblems.sprout))]
    doors = [[box(x, 150, 76, 156, RARE), rect(x + 14, 166, 48, 70, GLOW, 6, FINE)] for x in (464, 540)]
    return [_facade(walls.bricks, BRICK, FRAMES["main"]), shops, box(440, 126, 200, 184, CREAM), doors,
            dot(528, 254, 6, GOLD),
            dot(552, 254, 6, GOLD), shape("M416 132l124-74l124 74z", CREAM), place(_ballot_badge(32), 540, 96),
            rect(-6, 344, 1092, 82, "#4b5378", 0, 5),
            line("".join(f"M{x} 388h70" for x in range(30, 1080, 136)), GOLD, 7),
            box(-8, 304, 1096, 44, "#cfd3e0", 0),
            line("".join(f"M{x} 308l-8 24" for x in range(80, 1080, 120)), IRON, 3),
            shape("M464 304h152l22 40h-196z", RED), [place(props.plant(CAMPAIGN), x, 322, 0.9) for x in (392, 688)]]


def moon_street():
    hatch = [box(410, 84, 260, 250, GOLD, 60), box(434, 108, 212, 226, STEEL, 44),
             line("M540 110v70l-20 20v50l20 20v50", INK, 5),
             circle(484, 170, 22, GLASS, 5), circle(596, 170, 22, GLASS, 5), ball(540, 70, 16, LIME)]
    return [_facade(walls.panels, "#8c9bc4", STEEL), [place(walls.earth_port(None), x, 150, 1.2) for x in (160, 920)],
            hatch,
            path("M-10 306q130-26 270-4t280 4t280-8t270 6v126h-1100z", DUST),
            _craters(((130, 376, 70), (470, 384, 48), (700, 352, 36), (960, 380, 62)), DUST),
            place(emblems.rover(), 300, 280, 1.4), place(emblems.yard_sign(), 770, 276),
            place(props.crystals(COLONY), 1010, 330, 0.7)]


def cove_street():
    door = [shape("M430 310v-120a110 110 0 0 1 220 0v120z", GOLD),
            shape("M450 310v-120a90 90 0 0 1 180 0v120z", TIMBER),
            line("M495 116v190M540 102v206M585 116v190", INK, 3), place(_skull(), 540, 190, 0.8)]
    return [_facade(walls.hull, WOOD, TIMBER), [place(walls.porthole(None), x, 150, 1.1) for x in (220, 860)], door,
            [place(props.lantern(None), x, 46, 1.5) for x in (370, 710)], rect(-6, 330, 1092, 96, shade(SEA), 0, 0),
            [block(x, 420, 36, 96, TIMBER) for x in range(70, 1080, 188)], _waves(372, SEA, 1080, 5),
            [box(x, 304, 90, 34, light(WOOD), 4) for x in range(0, 1080, 90)], place(props.barrel(), 110, 308),
            place(props.cannonballs(None), 340, 308, 0.7), place(emblems.chest(), 770, 270, 0.9),
            place(props.palm_tree(), 980, 312)]


def _tower(x, width, height, colour, bottom, outline=0):
    panes = "".join(f"M{a} {b}h14v20h-14z" for a in range(x + 18, x + width - 24, 32)
                    for b in range(bottom - height + 26, bottom - 30, 46) if (a * 3 + b) % 7)
    return [rect(x + width // 4, bottom - height - 24, width // 2, 30, shade(colour) if outline else colour, 4,
                 outline),
            rect(x, bottom - height, width, height, colour, 6, outline), path(panes, mix(colour, GLOW, 0.6), 0)]


def _tree(x, y, scale):
    return place([block(0, 0, 16, 50, TIMBER), ball(0, -78, 44, LEAF)], x, y, scale)


def _barn():
    return [block(104, 0, 64, 200, STEEL), shape("M72-196a32 32 0 0 1 64 0z", COUNTRY),
            shape("M-84 0v-104l26-52l58-26l58 26l26 52v104z", COUNTRY),
            tube("M-92-98l32-62l60-26l60 26l32 62", CREAM, 7),
            line("M-38-4v-76h76v76l-76-76m0 76l76-76", CREAM, 7), circle(0, -124, 15, CREAM, FINE)]


def _windmill():
    blades = [place(shape("M0 0l-8-30l-16-100h48l-16 100z", CREAM), angle=turn) for turn in (20, 110, 200, 290)]
    return [shape("M-56 0l24-260l32-34l32 34l24 260z", SAND), block(0, 0, 36, 60, TIMBER),
            place([blades, ball(0, 0, 14, COUNTRY)], 0, -244)]


def main_backdrop():
    far = [_tower(x, 120, 520 + x * 7 % 430 - x // 3, "#a5cfee", 1760) for x in range(-20, 1000, 104)]
    near = [_tower(x, 140, 330 + x * 11 % 300, "#6fb1d6" if x % 4 else "#7fbfd0", 1800) for x in range(-40, 900, 158)]
    return [gradient("day", ("#4aaef0", SKY, "#d8f2f6", CREAM), 1700), rect(0, 0, 1920, 1920, "url(#day)", 0, 0),
            [dot(1690, 270, size, GLOW, opacity) for size, opacity in ((190, 0.2), (140, 0.35), (96, None))],
            [place(_cloud(i % 3, WHITE, "#e2f3fc"), x, y, 0.9) for i,
             (x, y) in enumerate(((40, 330), (700, 160), (1540, 700), (1040, 820)))],
            far, path("M800 1920v-300q300-300 600-190q260-230 520-130v620z", "#b1dfa2", 0), near,
            path("M820 1920v-160q400-260 1100-190v350z", "#8ccf78", 0), place(_windmill(), 1800, 1600, 0.9),
            place(_barn(), 1590, 1640, 0.9), path("M1000 1800q460-150 920-110v130z", STRAW, 0),
            rect(0, 1780, 1920, 140, LEAF, 0, 0),
            [_tree(x, 1810, 1 + x % 5 / 10) for x in (90, 272, 701, 1043, 1334, 1862)],
            rect(-6, 1844, 1932, 82, "#4b5378", 0, 5),
            line("".join(f"M{x} 1888h70" for x in range(42, 1920, 136)), GOLD, 7),
            box(-8, 1804, 1936, 44, "#cfd3e0", 0)]


def _habitat(x, y, scale):
    return place([line("M0-90v-50", INK, 5), ball(0, -144, 9, RED, FINE), shape("M-100 0a100 96 0 0 1 200 0z", STEEL),
                  [circle(a, -40, 14, GLOW, FINE) for a in (-48, 0, 48)], block(0, 10, 224, 20, IRON)], x, y, scale)


def moon_backdrop():
    return [gradient("night", ("#12153a", "#2c2a6e", "#6a4a9e"), 1700), rect(0, 0, 1920, 1920, "url(#night)", 0, 0),
            _stars(1920, 1500, 170), _earth(1700, 380, 1.5), place(emblems.planet(), 210, 640, 1.5),
            path("M0 1560l150-190l130 120l160-80l240 170l300-120l280 110l260-150l110 60l150-170l140 160v450H0z",
                 "#6e6ba6", 0),
            path("M0 1660q300-90 640-10t640-10t640 10v270H0z", "#9395c2", 0), _habitat(200, 1660, 1.2),
            _habitat(1620, 1650, 1),
            place(emblems.rocket(), 1820, 1560, 2.2), path("M-10 1806q240-50 480-6t480 0t480 0t500-6v140H-10z", DUST),
            _craters(((150, 1860, 90), (350, 1740, 50), (900, 1720, 80), (1580, 1866, 70), (1800, 1740, 64)), DUST)]


def _island(x, y, scale):
    return place([place(props.palm_tree(), -30, -26), place(props.palm_tree(), 50, -20, 0.75, flip=True),
                  shape("M-150 0q150-96 300 0z", BEACH)], x, y, scale)


def cove_backdrop():
    glints = "".join(f"M{i * 331 % 1920} {1490 + i * 53 % 340}h{40 + i * 17 % 60}" for i in range(40))
    return [gradient("dusk", ("#3fb4dc", "#9fe3e0", "#ffe6b0", "#ffb98a"), 1460),
            rect(0, 0, 1920, 1920, "url(#dusk)", 0, 0),
            dot(1690, 1340, 240, GLOW, 0.35), dot(1690, 1340, 160, GLOW),
            [place(_cloud(i % 3, CREAM, "#ffdcc0"), x, y) for i,
             (x, y) in enumerate(((30, 380), (820, 200), (1540, 640)))],
            path("M-60 1470l220-330h90l150 210l90-50l190 170z", "#6fb0a8", 0), puff(210, 1090, 2, CREAM, 0),
            rect(0, 1460, 1920, 460, "#4cc3dc", 0, 0), _waves(1640, "#38b3d8", 1920), line(glints, GLASS, 6, 0.7),
            place(_ship(), 1700, 1520, 1.05), _island(200, 1720, 1.3), _waves(1872, SEA, 1920, 5)]


def city_side():
    return [_tower(30, 170, 820, light(CITY), 906, 5), _tower(220, 180, 620, RARE, 906, 5),
            _tower(110, 200, 380, CITY, 906, 5), _tree(50, 900, 1), _tree(366, 900, 1.1)]


def country_side():
    return [place(_windmill(), 212, 900, 1.5), place(_barn(), 140, 898, 1.25), place(props.hay(None), 345, 898)]


def _cloud(kind, colour, underside):
    outlines = ("M60 146a44 44 0 0 1 0-88a70 70 0 0 1 130-8a52 52 0 0 1 88 24a38 38 0 1 1 20 72z",
                "M44 146a32 32 0 0 1 6-64a48 48 0 0 1 84-16a62 62 0 0 1 120 10a44 44 0 0 1 58 18a27 27 0 0 1 4 52z",
                "M96 146a34 34 0 0 1 0-68a58 58 0 0 1 110-8a40 40 0 0 1 54 22a28 28 0 0 1 4 54z")
    return [path(outlines[kind], underside, 0), place(path(outlines[kind], colour, 0), 6, -2, 0.93)]


def _asteroid(kind):
    lump = [shape("M-62-8l22-38l48-10l46 26l10 42l-34 38l-58 4z", DUST), dot(-22, -14, 13, shade(DUST)),
            dot(24, 18, 10, shade(DUST)), dot(20, -26, 6, shade(DUST))]
    return [place(lump, 170, 80, 1.1 - kind * 0.2, kind * 110), place(lump, 280 - kind * 100, 130 - kind * 44, 0.3, 60)]


def cloud(world, kind):
    if world == "moon":
        return _asteroid(kind)
    return _cloud(kind, WHITE, "#d6ebfa") if world == "main" else _cloud(kind, CREAM, "#ffd2b4")


def blimp():
    return [shape("M70 84l-54-62h40l50 36zM70 84l-54 62h40l50-36z", RED), block(180, 178, 84, 44, RARE, 14),
            [dot(x, 160, 6, GLOW) for x in (158, 180, 202)], egg(174, 84, 136, 62, CREAM),
            line("M60 84h56M232 84h60", RED, 12), place(_ballot_badge(40), 174, 84)]


def comet():
    return [path("M250 58L10 100l240 42z", SKY, 0, 0.45), path("M250 76L80 100l170 24z", WHITE, 0, 0.7),
            star(254, 100, 56, GOLD, 5), sparkle(120, 56, 12), sparkle(70, 140, 9)]


def gull():
    return [shape("M160 110q10-70 70-92q-6 60-30 100z", STEEL), shape("M84 112l-50-14l14 40z", STEEL),
            path("M254 96l46 12l-46 12z", GOLD, FINE), egg(150, 122, 80, 32, WHITE), ball(232, 104, 28, WHITE),
            dot(240, 98, 5),
            shape("M176 116q-10-80-96-96q4 76 52 104z", WHITE), path("M204 86q28-46 58-4z", RED, FINE)]


def moon_banner():
    return [gradient("night", (SPACE, "#6a4a9e"), 400), rect(0, 0, 960, 400, "url(#night)", 0, 0), _stars(960, 300, 50),
            _earth(430, 230, 0.7), _habitat(130, 330, 0.85), path("M-10 330q480-90 980 0v80h-980z", DUST),
            _craters(((110, 370, 60), (430, 364, 44), (860, 376, 50)), DUST), place(emblems.rover(), 300, 290, 1.2),
            place(emblems.rocket(), 590, 90, 1.1, 40), place(props.space_suit(COLONY), 590, 366, 1.05),
            place(event_machines.saucer(), 790, 330, 1.02), place(props.ballot_box(COLONY), 690, 386, 0.85)]


def cove_banner():
    return [gradient("dusk", ("#3fb4dc", "#9fe3e0", "#ffe6b0", "#ffb98a"), 280),
            rect(0, 0, 960, 400, "url(#dusk)", 0, 0),
            dot(440, 256, 110, GLOW, 0.4), dot(440, 256, 74, GLOW), place(cloud("cove", 1), 470, 20, 0.6),
            rect(0, 262, 960, 140, "#4cc3dc", 0, 0), place(_ship(), 240, 300, 0.72), _waves(322, SEA, 960, 5),
            place(props.palm_tree(), 870, 340, 1.55), path("M430 410q170-150 540-110v110z", BEACH),
            place(event_machines.war_chest(), 720, 380, 0.95), place(emblems.parrot(), 720, 130, 0.95, flip=True),
            place(emblems.octopus(), 470, 350, 0.9)]


WORLDS = {
    "main": (main_roof, main_street, main_backdrop, blimp),
    "moon": (moon_roof, moon_street, moon_backdrop, comet),
    "cove": (cove_roof, cove_street, cove_backdrop, gull),
}
