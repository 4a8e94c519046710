"""The centrepieces of the moon's and the cove's rooms, sized like those of the main game."""

from drawing import circle, ellipse, line, path, place, rect
from palette import COUNTRY, CREAM, EPIC, GOLD, INK, NAVY, PINK, RARE, RED, SAND, SKY, WHITE, WOOD, light, shade

from . import emblems
from .machines import belt
from .props import barrel, cannonballs, loot
from .shapes import (FINE, GLASS, GLOW, IRON, LEAF, LIME, SEA, STEEL, STRAW, TIMBER, awning, ball, block, box, dot, egg,
                     eye, gauge, legs, puff, shape, sparkle, spoked_wheel, star, table, tube, tyre)


def cheese_drill():
    holes = ((112, -150, 15), (90, -40, 18), (134, -88, 11), (84, -112, 8))
    return [shape("M40 0l16-70l-8-60l36-76l56 10l18 70v126z", GOLD),
            [dot(x, y, size, "#dd951c") for x, y, size in holes],
            shape("M-20-126l100 44l-100 44z", STEEL), line("M2-114l-10 68M26-104l-8 46M50-94l-5 24", INK, 4),
            shape("M-128-120a42 50 0 0 1 84 0z", GLASS), block(-84, -34, 136, 90, COUNTRY, 18), gauge(-84, -82, 20),
            block(-84, 0, 148, 40, IRON, 20), [circle(x, -21, 10, STEEL, 3) for x in (-134, -101, -68, -35)],
            place(emblems.cheese(), 10, -172, 0.48, -20)]


def hot_air_still():
    return [tube("M-104-136v-54h70M60-70h58v-34", STEEL, 12), shape("M-118-146l-22 30h72l-22-30z", GOLD),
            shape("M-136-84h64l-12 84h-40z", WOOD), star(-104, -50, 14, WHITE, 0), puff(-104, -98, 0.55),
            legs(40, 30, IRON),
            block(4, -20, 124, 200, SKY, 50), tube("M-58-170h124M-58-62h124", WHITE, 6), gauge(4, -116, 32),
            place(emblems.balloon(), 118, -158, 1.15)]


def carrot_dome():
    dome = "M-140-40v-40a140 146 0 0 1 280 0v40z"
    return [path(dome, GLASS, 0, 0.75), place(emblems.carrot(), 0, -112, 1.8, -28),
            [place(emblems.carrot(), x, -72, 0.9, -28) for x in (-84, 84)], shape("M-136-40q136-44 272 0z", TIMBER),
            path(dome, "none", 5), line("M-116-110q10-56 54-82", WHITE, 8), block(0, 0, 304, 44, STEEL, 14),
            [circle(x, -24, 7, LIME, 3) for x in range(-112, 113, 56)]]


def stretch_rover():
    return [tube("M-110-110v-60", STEEL, 4), place(shape("M-36 0a36 28 0 0 0 72 0z", WHITE), -108, -192, angle=30),
            line("M134-100v-76", INK, 4), path("M134-178l-40 14l40 14z", RED, FINE),
            [[shape(f"M{x - 38}-104a38 56 0 0 1 76 0z", GLASS), block(x, -102, 26, 28, RED, 9)] for x in (-44, 44)],
            block(0, -40, 308, 68, WHITE, 26), line("M-146-78h280", EPIC, 11), circle(142, -78, 10, GLOW, FINE),
            [tyre(x, -32, 30, GOLD) for x in (-108, -36, 36, 108)]]


def robot_caller():
    return [belt(0, 310), tube("M-44-118l-50-12v-46M44-118l54-8l10-36", IRON, 11), block(0, -58, 104, 84, RARE, 16),
            rect(-32, -120, 64, 36, NAVY, 6, FINE), line("M-24-102h10l6-10l12 20l8-10h12", LIME, 3),
            place(emblems.robot(), 0, -184, 1.0), place(emblems.telephone(), -98, -196, 0.62, -16),
            place(emblems.telephone(), 112, -186, 0.62, 16),
            [place(emblems.robot(), x, -80, 0.48) for x in (-116, 112)]]


def saucer():
    return [path("M-44-110l-50 104h188l-50-104z", LIME, 0, 0.45), block(0, 0, 220, 14, IRON),
            shape("M-66-150a66 80 0 0 1 132 0z", GLASS), place(emblems.alien(), 0, -182, 0.76),
            egg(0, -130, 152, 32, EPIC),
            [circle(x, -124 - abs(x) / 14, 8, GLOW, 3) for x in range(-112, 113, 56)],
            place([block(0, 22, 48, 44, RARE), star(0, -2, 14, WHITE, 0)], 0, -56, angle=16), sparkle(-50, -40, 10)]


def telescope():
    tube_parts = [block(-130, 12, 40, 24, GOLD), block(-70, 26, 96, 52, STEEL), block(40, 38, 150, 76, WHITE),
                  rect(0, -38, 26, 76, EPIC, 0, FINE), block(118, 46, 28, 92, GOLD),
                  ellipse(134, 0, 10, 38, GLASS, FINE)]
    return [shape("M-56-14l34-110h44l34 110z", IRON), block(0, 0, 170, 22, STEEL),
            place(tube_parts, 0, -134, angle=-24),
            spoked_wheel(0, -108, 24, GOLD), place(emblems.planet(), -104, -196, 0.7)]


def launch_pad():
    return [tube("M-136-14v-206h44v206M-136-220l44 50l-44 50l44 50l-44 50M-92-160h76", RED, 4),
            place(emblems.rocket(), 24, -122, 2.2), block(0, 0, 310, 20, IRON),
            line("".join(f"M{x}-5l10-10" for x in range(-140, 140, 26)), GOLD, 6), puff(-52, -32, 1.1),
            puff(116, -32, 1.2)]


def coconut_hut():
    thatch = "M-156-166l50-62h212l50 62" + "l-13 14l-13-14" * 12 + "z"
    return [legs(122, 180, SAND), shape(thatch, STRAW),
            line("M-90-216l-20 36M-30-216l-8 36M30-216l8 36M90-216l20 36", WOOD, 4),
            [block(x, 0, 28, 66, SAND, 8) for x in range(-126, 127, 28)], block(0, -60, 304, 16, WOOD),
            [place(emblems.coconut(), x, -108, 0.66) for x in (-76, 0, 76)]]


def parrot_perch():
    return [tube("M0-60v-100M-136-104h272M-56-160h112", WOOD, 8), place(emblems.parrot(), -104, -142, 0.95),
            place(emblems.parrot(), 104, -142, 0.95, flip=True), place(emblems.parrot(), 0, -196, 0.9),
            place(barrel(), 0, 0, 1.05), star(0, -44, 16, GOLD, 3),
            [[block(x + i % 2 * 7, -13 * i, 66, 13, CREAM, 2) for i in range(count)] for x,
             count in ((-100, 4), (92, 3))]]


def bottle_post():
    holes = [[rect(x - 27, y - 27, 54, 54, TIMBER, 6, 3), place(emblems.bottle(), x, y, 0.48)]
             for x in (-114, -54, 6) for y in (-184, -124, -64)]
    return [block(-54, 0, 200, 224, WOOD), holes, tube("M52-176q62 0 56 84", SKY, 20), block(104, 0, 104, 58, WOOD, 12),
            place(emblems.bottle(), 106, -72, 0.7, 20), shape("M56-52q12-14 24 0t24 0t24 0t24 0v12h-96z", SEA),
            tube("M54-22h100", STEEL, 3)]


def shanty_stage():
    bellows = [path(f"M{x}-34l9-8l9 8v68l-9 8l-9-8z", CREAM if x % 36 else SAND, 3) for x in range(-36, 36, 18)]
    drape = shape("M-152-228h76q0 80-52 116l12 90h-36z", RED)
    return [rect(-146, -224, 292, 204, NAVY, 0, 5), path("M-20-220l-70 196h180l-70-196z", GLOW, 0, 0.35), drape,
            place(drape, flip=True), awning(312, -234, RED, 9), block(0, 0, 316, 26, WOOD),
            place(barrel(), 0, -26, 0.7),
            place([bellows, block(-46, 42, 24, 84, RED), block(46, 42, 24, 84, RED)], 0, -130, 0.95, -8),
            place(emblems.tankard(), 76, -54, 0.55), place(emblems.drum(), -76, -56, 0.6)]


def district_map():
    return [box(-140, -222, 280, 140, CREAM), rect(-128, -208, 256, 114, light(SEA), 4, 3),
            path("M-110-150q0-50 46-42q20 30 44 2l10 40q-30 10-24 44q-30-30-76-44z", LEAF, FINE),
            path("M-20-190q50-16 40 20t50 14l8 36q-60 24-88-30z", PINK, FINE),
            path("M46-194h56q20 30-4 62l-20 12l-8-36z", GOLD, FINE),
            line("M-78-174l18 18m0-18l-18 18", RED, 6), block(0, -216, 300, 14, WOOD), table(290, 58, WOOD),
            ball(96, -90, 30, SEA), dot(90, -96, 13, LEAF), tube("M-108-62l20-48l20 48", GOLD, 4),
            block(0, -58, 86, 16, SAND, 8)]


def great_cannon():
    gun = [ball(-112, 0, 14, IRON), shape("M-66-46l184 16v60l-184 16a42 46 0 0 1 0-92z", IRON),
           line("M-62-28l160 12", STEEL, 6),
           block(-30, 46, 16, 92, GOLD), block(120, 40, 24, 80, GOLD, 10), tube("M-76-46q-6-24-24-22", SAND, 3),
           star(-106, -70, 17, GOLD, 3, 7)]
    return [place(gun, -10, -124, angle=-20), shape("M-140-20l30-50h50l14-34h66l26 84z", WOOD),
            spoked_wheel(-30, -48, 42, RED),
            place(cannonballs(None), 110, 0, 0.7), puff(134, -212, 0.7)]


def kraken_tub():
    arm = [tube("M-40-60q-80-10-80-64q0-30 10-44", EPIC, 19),
           [dot(x, y, 4, PINK) for x, y in ((-98, -84), (-115, -106), (-119, -134))],
           tube("M-126-190l-8-12M-114-196l-3-18M-102-194l3-17M-96-180l13-5", WHITE, 6),
           ball(-110, -182, 17, WHITE, FINE)]
    return [arm, place(arm, flip=True), egg(0, -122, 68, 74, EPIC), eye(-24, -126, 17), eye(24, -126, 17),
            line("M-20-94q20 16 40 0", INK, 5), shape("M-64-176q16-14 24-40q40-24 80 0q8 26 24 40q-64-16-128 0z", NAVY),
            star(0, -204, 13, GOLD, 0), shape("M-122-58" + "q15-20 30 0" * 8 + "z", SEA),
            block(0, 0, 264, 60, WOOD, 14),
            tube("M-132-42h264M-132-16h264", STEEL, 3)]


def war_chest():
    return [shape("M-104-110l-14-86q118-66 236 0l-14 86z", WOOD),
            path("M-88-112l-10-74q98-50 196 0l-10 74z", shade(RED), FINE),
            place(loot(None), 0, -92, 1.55), block(0, 0, 228, 102, WOOD, 10),
            line("M-110-66h220M-110-34h220", TIMBER, 3),
            [block(x, 0, 24, 102, GOLD) for x in (-80, 80)], block(0, -44, 44, 48, GOLD, 12), dot(0, -72, 7),
            line("M0-72v16", INK, 5), place(loot(None), -120, 0, 0.6), place(loot(None), 120, 0, 0.6, flip=True)]
