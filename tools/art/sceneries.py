"""Writes the candidate's sceneries, the podium, the crowd, the logo, the application icon and the loading backdrop."""

from dataclasses import replace

import cast
import characters
import figure_bodies as bodies
import scenery_props as p
from drawing import circle, ellipse, line, path, place, rect, save
from figure_shapes import mirrored, puffs, star, tube
from palette import (CITY, COUNTRY, CREAM, EPIC, GOLD, INK, NAVY, PINK, RED, SAND, SKY, SLATE, WHITE, WOOD, light, mix,
                     shade)
from scenery_props import GROUND, MIDDLE, SIZE, both_sides

GRASS = "#6cc551"
STONE = "#e9e4f0"
CROWDS = {"": "Walkers, staffers and crowd", "_moon": "Mayor of the Moon", "_cove": "Captain of the Cove"}


def day_sky(upper="#4db4ee", lower="#e2f6f6"):
    return [p.wash("sky", 0, 1320, upper, lower), p.rays(1080, WHITE, 0.1),
            p.clouds((560, 330, 1.2), (1340, 210), (1420, 640, 0.8), (170, 620, 0.9), (1790, 420, 1.1),
                     (130, 170, 0.8))]


def back_yard():
    fence = [path(f"M{x},1290V1090l30,-36l30,36V1290Z", CREAM, 5) for x in range(-10, SIZE, 76)]
    crate = [p.platform(190, WOOD, light(WOOD), False), line("M776,1470H1144M776,1506H1144", shade(WOOD), 4),
             both_sides(rect(154, 1434, 36, 110, light(WOOD), 4)),
             puffs([(930, 1492, 24), (970, 1484, 30), (1002, 1502, 16)], WHITE, 4)]
    return [day_sky(), p.hills(1040, 90, "#b3e3a6"), p.hills(1130, 50, "#92d486"),
            place(p.house("#ffd98a", COUNTRY), 330, 1250, 1.15), place(p.tree(), 1500, 1260, 1.25),
            place(p.tree("#8bcb4c"), 1850, 1250, 0.85), p.ground(1270, GRASS), rect(-10, 1130, 1940, 26, SAND), fence,
            p.bunting(420, 150), p.tufts(1380, GRASS),
            both_sides([place(p.bush(), 480, 1320), place(p.bush(), 860, 1330, 1.3)]),
            place(p.yard_sign(CITY), 550, 1480, angle=-6), place(p.yard_sign(COUNTRY), 1370, 1480, angle=5), crate]


def main_street():
    shops = ((130, "#f2a48b", CITY, 660), (470, "#ffd98a", RED, 520), (1450, "#8fd6cb", COUNTRY, 520),
             (1790, "#c3a9ec", SLATE, 660))
    return [day_sky("#58c0e6", "#fff1cf"), p.skyline(1270, "#b9dde8", 480), p.hills(1220, 24, "#a5dc9a"),
            p.ground(1270, "#d9c3a5"), p.paving(1270, "#c3ab8e"),
            [place(p.shop(*style), x, 1280) for x, *style in shops], p.bunting(200, 130), p.bunting(470, 110),
            both_sides([place(p.lamp(), 680, 1400), place(p.balloons(), 430, 1470, 0.9), place(p.bush(), 850, 1500)]),
            p.platform(320, WOOD, light(WOOD))]


def town_hall():
    brick = "#e39a7c"
    wing = [rect(0, 890, 640, 360, brick), rect(0, 860, 660, 40, CREAM, 6),
            [[p.window(x, 970, 80, 150), place(p.swag(0, 0), x + 40, 1124, 0.7)] for x in (390, 520)]]
    tower = [rect(-100, 440, 200, 340, brick), path("M-130,446Q-90,300 0,250Q90,300 130,446Z", CITY),
             star(0, 226, 36, GOLD), circle(0, 550, 68, CREAM), line("M0,506V550L32,568", width=9)]
    return [day_sky("#5aa9ec", "#ffe9c9"), p.hills(1130, 70, "#b3dda0"), p.ground(1250, GRASS), p.tufts(1340, GRASS),
            both_sides(wing), place([tower, p.portico(340, 860, 1250, CREAM, 4)], MIDDLE),
            path("M620,1320H1300L1560,1930H360Z", SAND), p.steps(1250, 2, 360, CREAM),
            both_sides([place(p.tree("#f0a63a"), 830, 1330), place(p.bush(), 570, 1330),
                        place(p.lamp(), 490, 1500, 1.1)]),
            p.platform(320, SLATE, light(SLATE))]


def convention():
    velvet = "#c93a55"
    curtain = [path("M440,-10Q470,640 760,1000Q690,1160 700,1320H970V-10Z", velvet),
               line("M560,100Q600,640 810,980M720,100Q730,600 860,970M810,1040Q780,1180 790,1300", shade(velvet), 14),
               rect(740, 980, 240, 40, GOLD, 18)]
    valance = [path(f"M{x},-10h320v150q-160,150 -320,0Z", velvet) for x in range(0, SIZE, 320)]
    beam = path("M440,160L-260,1400H300Z", CREAM, 0, 0.12)
    banner = [path("M330,420H490V900L410,840L330,900Z", CITY), star(410, 600, 54, CREAM, 0),
              tube("M316,420H504", GOLD, 10),
              line("M410,410V100", width=4)]
    return [p.wash("sky", 0, 1320, NAVY, "#5a62b8"), p.rays(960, SKY, 0.09), circle(MIDDLE, 960, 330, SKY, 0, 0.14),
            star(MIDDLE, 970, 300, SKY, 0, 0.18), p.ground(1270, "#c98f58"), p.paving(1270, "#ad7644"),
            both_sides([banner, curtain, beam, place(p.balloons(), 450, 1440), place(p.balloons(), 800, 1540, 1.1)]),
            valance, p.confetti(1200, 70), p.platform(400, NAVY, CREAM)]


def capitol():
    wall = "#f1e6ea"
    wing = [rect(0, 930, 900, 290, wall), rect(0, 900, 920, 36, WHITE, 6),
            [path(f"M{x},1150V1020a28,28 0 0 1 56,0V1150Z", "#ffd98a", 5) for x in range(440, 860, 112)]]
    dome = [rect(-30, 230, 60, 90, WHITE), star(0, 196, 44, GOLD), path("M-230,560C-230,220 230,220 230,560Z", GOLD),
            mirrored(line("M20,312Q80,400 84,556M60,320Q160,400 164,556", shade(GOLD), 5)),
            rect(-250, 570, 500, 330, wall),
            [rect(x, 620, 34, 110, light(SLATE), 17, 4) for x in range(-213, 200, 56)],
            rect(-272, 548, 544, 36, WHITE, 10)]
    return [p.wash("sky", 0, 1320, "#6f6fd0", "#ffcf96"), p.rays(900, CREAM, 0.11),
            p.clouds((480, 400, 1.2), (1440, 300), (1700, 700, 1.2), (200, 740), colour="#ffe3df"),
            p.ground(1220, "#cfc6dc"), p.paving(1220, "#b9afcb"), both_sides(wing),
            place([dome, p.portico(400, 900, 1220, wall, 6)], MIDDLE), p.steps(1220, 3, 480, STONE),
            rect(320, 1340, 1280, 110, WHITE, 4, 5), p.steps(1450, 3, 640, STONE),
            path("M800,1220H1120L1330,1930H590Z", "#d8505c"), both_sides(line("M138,1226L340,1930", GOLD, 8)),
            both_sides(place(p.tree(PINK), 860, 1380, 0.8)), place(p.flag(COUNTRY), 1360, 1400, 0.95),
            place(p.flag(CITY), 560, 1400, 0.95, flip=True)]


def world_stage():
    flags = [place(p.flag(colour), x, y, scale) for colour, x, y, scale in
             ((EPIC, 750, 1440, 1.0), (COUNTRY, 560, 1360, 0.8), (CITY, 390, 1310, 0.62))]
    bursts = ((520, 400, 130, GOLD), (1400, 330, 150, PINK), (200, 690, 110, SKY), (1730, 660, 110, GOLD),
              (940, 190, 90, light(CITY)))
    return [p.wash("sky", 0, 1320, INK, "#7a4fb5"), p.stars(1100, 90), [p.firework(*burst) for burst in bursts],
            p.skyline(1280, "#4b4496", 520), p.globe(MIDDLE, 860, 330), circle(MIDDLE, 860, 330, "#4b4496", 0, 0.4),
            p.ground(1270, SLATE), p.paving(1270, "#5b69a0"), both_sides(flags),
            ellipse(MIDDLE, 1490, 520, 110, shade(GOLD)), ellipse(MIDDLE, 1462, 520, 104, GOLD),
            ellipse(MIDDLE, 1428, 380, 76, SAND), ellipse(MIDDLE, GROUND, 380, 70, CREAM),
            [star(MIDDLE + x, 1532 - x * x / 3900, 20, WHITE, 0) for x in range(-360, 361, 120)]]


def moon():
    dust = "#aaa9cc"
    habitat = [path("M-230,0C-230,-330 230,-330 230,0Z", "#8fdbe6"), place(p.tree(), 0, 0, 0.36),
               line("M-100,0Q-110,-190 0,-246Q110,-190 100,0M-200,-120H200", WHITE, 5, 0.7),
               rect(-250, -20, 500, 50, WHITE, 14)]
    crater = [ellipse(0, 0, 110, 34, light(dust), 5), ellipse(0, 2, 86, 21, shade(dust), 0)]
    craters = ((220, 1480, 1.2), (1700, 1520), (600, 1720, 1.3), (1300, 1780, 1.6), (1380, 1600, 0.6), (140, 1800, 0.8))
    return [p.wash("sky", 0, 1320, "#12153a", "#4d44a0"), p.stars(1150, 130), p.globe(1330, 660, 130),
            circle(540, 330, 60, COUNTRY), place(tube("M-60,-8C-170,30 170,30 60,-8", GOLD, 8, 4), 540, 330, angle=-18),
            p.hills(1150, 90, "#6f6cad"), p.ground(1260, dust), place(habitat, 400, 1260),
            place(habitat, 1780, 1270, 0.7),
            place(p.rocket(), 1440, 1350, 0.9), [place(crater, *spot) for spot in craters],
            place(p.flag(CITY), 570, 1470, 0.6, flip=True), p.platform(320, SLATE, STONE)]


def cove():
    sand = "#f3d48c"
    ship = [tube("M0,-100V-520", WOOD, 10), path("M0,-520h90l-22,24l22,24H0Z", INK),
            path("M-120,-440H120Q160,-320 120,-200H-120Q-84,-320 -120,-440Z", CREAM),
            line("M-30,-320l36,36l60,-80", RED, 22),
            path("M-230,-170H-120V-130H140L250,-170Q210,0 130,0H-150Q-220,-40 -230,-170Z", WOOD),
            [circle(x, -70, 15, GOLD, 5) for x in (-100, -10, 80)]]
    chest = [puffs([(-50, -96, 30), (0, -110, 38), (50, -96, 30)], GOLD), rect(-96, -96, 192, 96, RED, 8),
             mirrored(rect(56, -96, 20, 96, GOLD, 0, 4)), rect(-16, -80, 32, 38, GOLD, 6, 4)]
    waves = [line(f"M{x + y * 3 % 170},{y}q20,16 40,0q20,16 40,0", WHITE, 6, 0.6)
             for y in (1110, 1170, 1230) for x in range(-60, SIZE, 260)]
    return [day_sky("#37b4dc", "#ffe8b8"), circle(MIDDLE, 1060, 230, "#fff6cf", 0),
            p.wash("sea", 1060, 1340, "#2aa5d6", "#6fe0d6"), waves, place(ship, 1400, 1170, 0.85),
            p.hills(1310, 20, WHITE), p.hills(1332, 20, sand), place(p.palm(), 430, 1400, 1.15),
            place(p.palm(), 110, 1440, 0.85),
            place(p.palm(), 1820, 1440, 1.2, flip=True), place(p.barrel(), 540, 1520), place(chest, 1400, 1530),
            [star(x, y, 30, colour, 5) for x, y,
             colour in ((700, 1720, COUNTRY), (1320, 1800, PINK), (1660, 1540, COUNTRY))],
            p.platform(320, shade(WOOD), light(WOOD))]


def podium():
    return [tube("M90,90Q84,44 116,34", SLATE, 5, 4), ellipse(124, 30, 22, 16, SLATE),
            rect(50, 330, 220, 34, shade(WOOD), 8),
            path("M56,120H264L240,330H80Z", WOOD), path("M60,124H260L257,150H63Z", shade(WOOD), 0),
            rect(20, 84, 280, 44, light(WOOD), 12), circle(160, 230, 60, CITY), circle(160, 230, 44, CREAM, 4),
            star(160, 232, 34, COUNTRY, 4)]


def supporter(look):
    raised = place([bodies.arm(look), place(bodies.hand(look, "" if look.prop else "open"), 36, 102, angle=100)],
                   62, -239, angle=-108)
    return [characters.figure(look, ("hair_back", "body", "head", "eyes", "mouth", "hair", "arm_left"),
                              {"eyes": "" if look.prop else "happy", "mouth": "cheer"}), raised]


def crowd(group):
    looks = [figure.look for figure in cast.figures()
             if figure.group == group and not figure.id.endswith(("_male", "_female", "_narrator"))]
    props = ("sign", "", "flag", "", "balloon")
    people = [supporter(replace(looks[(i + i // 11 * 4) % len(looks)], prop=props[i % 5])) for i in range(21)]
    return [[place(person, 170 + i * 175, 320 + i % 2 * 14, 0.5, flip=i > 4) for i, person in enumerate(people[11:])],
            [place(person, 85 + i * 175, 430 + i % 2 * 10, 0.58, flip=i > 5) for i, person in enumerate(people[:11])]]


# Each letter is a stroke along its spine, 130 high, with its width.
LETTERS = {
    "L": ("M0,0V130H62", 62), "A": ("M0,130L42,0H54L96,130M20,102H76", 96), "N": ("M0,130V0L84,130V0", 84),
    "D": ("M0,0V130H22C112,130 112,0 22,0Z", 88), "I": ("M0,0V130", 0), "E": ("M66,0H0V130H66M0,65H52", 66),
    "S": ("M74,12C30,-20 -12,12 6,44C20,68 70,60 78,92C84,136 24,140 0,116", 78),
}


def lettering(colour, width, drop=0, lower_colour=None):
    """The word slides downhill, a letter at a time."""
    parts, x = [], 84
    for i, letter in enumerate("LANDSLIDE"):
        spine, advance = LETTERS[letter]
        stroke = line(spine, lower_colour if lower_colour and i > 3 else colour, width)
        parts.append(place(stroke, x, 96 + i * i * 0.9 + drop, angle=(-4, 1, -2, 2, 0, 4, 2, 6, 8)[i]))
        x += advance + 58
    return parts


def ballot():
    return [rect(-50, -62, 100, 124, WHITE, 10), line("M-26,2l20,22l34,-48", CITY, 16)]


def logo():
    return [place(ballot(), 1010, 80, 0.8, 16), place(ballot(), 1160, 96, 0.62, 40), star(880, 52, 30, GOLD),
            [lettering(CREAM, 96, drop) for drop in (0, 20)], [lettering(INK, 76, drop) for drop in (0, 20)],
            lettering(shade(CITY), 48, 16, shade(COUNTRY)), lettering(light(CITY), 48, 0, GOLD),
            lettering(mix(CITY, WHITE, 0.7), 10, -8, mix(GOLD, WHITE, 0.6))]


def application_icon():
    face = [mirrored([ellipse(48, 0, 15, 21, INK, 0), circle(52, -8, 6, WHITE, 0),
                      ellipse(88, 32, 20, 12, RED, 0, 0.5)]),
            path("M-38,34H38C36,90 -36,90 -38,34Z", INK), ellipse(0, 65, 18, 9, PINK, 0)]
    return [rect(12, 12, 488, 488, CITY, 108, 14), circle(256, 256, 206, light(CITY), 0, 0.5),
            path("M136,220H376L412,276H100Z", light(COUNTRY), 12), rect(100, 276, 312, 170, COUNTRY, 20, 12),
            line("M180,250H332", width=20), place(ballot(), 262, 150, 1.5, 10), place(face, 256, 338),
            star(104, 140, 38, GOLD, 8), star(410, 150, 28, GOLD, 8)]


def loading_backdrop():
    starters = {figure.id: figure.look for figure in cast.figures()}
    places = (("city_female", 570, False), ("city_male", 820, False), ("country_female", 1100, True),
              ("country_male", 1350, True))
    return [p.wash("sky", 0, 1400, NAVY, "#3fb3c4"), p.rays(760, WHITE, 0.07), p.confetti(1000, 60),
            p.skyline(1340, "#3a8fb0", 560), path("M900,1340Q1400,960 1920,1060V1340Z", "#58b877", 0),
            place(p.house(RED, SLATE), 1690, 1320, 0.75), place(p.shop("#ffd98a", CITY, 660), 230, 1320, 0.7),
            p.wash("ground", 1310, SIZE, SLATE, INK), line("M0,1310H1920"),
            [[ellipse(x, GROUND, 90, 16, INK, 0, 0.3),
              place(characters.figure(starters[name], variants={"mouth": "cheer"}), x, GROUND, 0.8, flip=flip)]
             for name, x, flip in places]]


if __name__ == "__main__":
    for scenery in (back_yard, main_street, town_hall, convention, capitol, world_stage, moon, cove):
        save("sceneries", f"scenery_{scenery.__name__}", SIZE, SIZE, scenery())
    save("sceneries", "stage_podium", 320, 370, podium())
    for suffix, group in CROWDS.items():
        save("sceneries", f"crowd_strip{suffix}", SIZE, 360, crowd(group))
    save("branding", "logo", 1290, 390, logo())
    save("branding", "application_icon", 512, 512, application_icon())
    save("branding", "loading_backdrop", SIZE, SIZE, loading_backdrop())
