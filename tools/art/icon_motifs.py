"""Drawings that several families of icons share."""

from drawing import circle, ellipse, line, path, rect
from icon_kit import *
from palette import *


def dollar(colour, x=0, y=0, scale=1):
    return put(line("M16 -16C10 -27 -17 -27 -17 -11C-17 3 17 -3 17 12C17 27 -11 28 -17 16M0 -33V33", colour, 9),
               x, y, scale)


def tick(colour=MONEY, x=0, y=0, scale=1):
    return put(line("M-24 2L-8 18L24 -18", colour, 13), x, y, scale)


def coin(colour=GOLD, face=None):
    deep = AMBER if colour == GOLD else shade(colour)
    return [disc(0, 0, 78, colour), circle(0, 0, 58, mix(colour, deep, 0.35), 0),
            line("M-57 10A58 58 0 1 1 57 10", deep, 5), face or dollar(CREAM, scale=1.25),
            gloss("M-63 -26A68 68 0 0 1 -30 -61", 6)]


def bill(colour=MONEY):
    return [box(-78, -42, 156, 84, colour), rect(-65, -30, 130, 60, light(colour), 14, 0),
            dot(0, 0, 30, shade(colour)), dollar(CREAM, scale=0.68), mirrored(dot(48, 0, 7, shade(colour)))]


def cash(colour=MONEY):
    return [put(bill(shade(colour)), -2, -22, 0.92, -22), put(bill(colour), 0, -2, 0.97, -9),
            put(bill(colour), 2, 28, 1, 5)]


def ingot(colour=GOLD):
    return [shape("M-46 26L-36 -8L-26 -24H26L36 -8L46 26Z", colour),
            path("M-36 -8L-26 -24H26L36 -8Z", mix(colour, WHITE, 0.55), 4), gloss("M-28 3L-32 15M-16 3H0", 5)]


def gold():
    return [put(ingot(), -43, 34, 0.95), put(ingot(), 43, 34, 0.95), put(ingot(), 0, -14), sparkle(56, -44, 22),
            sparkle(-60, -28, 14)]


def gem(colour):
    return [shape("M-44 -58H44L78 -16L0 74L-78 -16Z", colour), patch("M-30 -16L0 -55L30 -16Z", WHITE, 0.5),
            patch("M-30 -16H30L0 68Z", WHITE, 0.22),
            line("M-78 -16H78M-44 -58L-30 -16L0 74L30 -16L44 -58M-30 -16L0 -58L30 -16", INK, 4), sparkle(-52, -50, 20)]


def rosette(colour, face=None):
    return [mirrored(shape("M4 20L26 86L39 68L60 72L38 10Z", shade(colour))),
            put([burst(66, 55, 14, colour), disc(0, 0, 39, CREAM), face or star(0, 2, 27, GOLD)], 0, -20)]


def ballot(mark=MONEY):
    return [shape("M-52 -68H28L52 -44V68H-52Z", WHITE), path("M28 -68V-44H52Z", SAND),
            rect(-30, -34, 52, 52, CREAM, 8), tick(mark, 2, -12), line("M-30 38H30M-30 53H8", GREY, 7)]


def bolt(colour=GOLD):
    return [shape("M-14 -82H42L16 -22H54L-28 84L-10 12H-50Z", colour), gloss("M-5 -67L-28 -6")]


def heart(colour=RED):
    return [shape("M0 72C-110 4 -76 -98 0 -42C76 -98 110 4 0 72Z", colour), gloss("M-56 -16Q-56 -40 -34 -42")]


def arrow(colour):
    return [shape("M0 -76L68 0H30V72H-30V0H-68Z", colour), gloss("M-38 -14L-4 -52")]


def clock(colour=RARE):
    return [disc(0, 0, 76, colour), disc(0, 0, 57, WHITE), around(line("M0 -47V-42", GREY), 4),
            line("M0 -32V0L24 16", INK, 9), dot(0, 0, 8, RED)]


def cog(colour=STEEL):
    return [around(rect(-16, -80, 32, 40, colour, 7), 8), circle(0, 0, 58, colour),
            around(rect(-13, -70, 26, 24, colour, 0, 0), 8), disc(0, 0, 26, IRON),
            gloss("M-41 -12A43 43 0 0 1 -14 -40")]


def padlock():
    return [bar("M-34 -8V-36a34 34 0 0 1 68 0V-8", STEEL, 14), box(-60, -14, 120, 94, GOLD, 18), dot(0, 22, 13),
            line("M0 26V50", INK, 12), gloss("M-44 6V30")]


def hand(colour=WHITE, cuff=RARE):
    return [shape("M-30 10V-68a15 15 0 0 1 30 0V-22Q20 -34 25 -14Q44 -24 48 -4Q68 -10 68 12Q68 46 52 62H-18"
                  "L-60 14Q-68 -8 -46 -6Z", colour), line("M0 -22V4M25 -14V8M48 -4V12", INK, 5),
            box(-24, 58, 82, 26, cuff)]


def gift(colour=RED, ribbon=GOLD):
    return [box(-58, -10, 116, 88, colour), rect(-13, -10, 26, 88, ribbon), gift_lid(colour, ribbon)]


def gift_lid(colour, ribbon):
    return [mirrored(shape("M0 -38C14 -92 62 -80 50 -52Q42 -38 0 -38Z", ribbon)), box(-70, -38, 140, 36, light(colour)),
            rect(-15, -38, 30, 36, ribbon), gloss("M-56 -25H-34", 6)]


def person(suit=RARE, hair=BARK, tie=RED):
    return [shape("M-64 80Q-64 20 0 20Q64 20 64 80Z", suit), path("M-22 22L0 70L22 22Z", WHITE, 4),
            path("M0 30L9 40L0 72L-9 40Z", tie, 4), mirrored(disc(42, -18, 9, SKIN)), oval(0, -22, 42, 46, SKIN),
            shape("M-43 -24C-56 -80 0 -88 22 -72Q54 -70 43 -24Q32 -34 28 -48Q0 -32 -30 -44Z", hair),
            mirrored(dot(15, -18, 5)), path("M-15 -2H15Q12 13 0 13T-15 -2Z", WHITE, 4)]


def play(colour=WHITE):
    return shape("M-18 -28L30 0L-18 28Z", colour)


def television(face=None, colour=COUNTRY):
    return [bar("M-28 -76L0 -46L32 -78", STEEL, 5), mirrored(box(36, 56, 18, 22, BARK, 4)),
            box(-80, -46, 160, 112, colour, 18), box(-66, -32, 106, 84, SKY, 16), disc(60, -14, 8, CREAM),
            disc(60, 12, 8, CREAM), line("M54 38H66M54 48H66", INK, 4), put(face or play(), -13, 10, 0.9)]


def newspaper():
    return [box(-78, -36, 40, 100, SAND, 14), shape("M-54 -64H76V48Q76 64 60 64H-66Q-54 62 -54 46Z", WHITE),
            rect(-38, -48, 98, 20, RED, 4, 0), rect(-38, -14, 44, 42, SKY, 4, 4),
            line("M20 -10H60M20 8H60M20 26H60M-38 45H60", GREY, 7)]


def envelope():
    return [box(-78, -54, 156, 110, CREAM, 12), line("M-72 50L-20 0M72 50L20 0", INK, 5),
            shape("M-74 -51L0 16L74 -51Q72 -54 66 -54H-66Z", WHITE), disc(0, 12, 17, RED)]


def bell():
    return [disc(0, 62, 17, AMBER), disc(0, -70, 11, AMBER),
            shape("M-68 54Q-72 42 -56 28C-42 10 -60 -64 0 -64S42 10 56 28Q72 42 68 54Z", GOLD),
            gloss("M-30 -8Q-30 -40 -12 -46")]


def question(colour=WHITE):
    return [bar("M-22 -22C-22 -52 24 -52 24 -22C24 -6 0 -6 0 12", colour, 14), circle(0, 44, 11, colour)]


def skyline():
    windows = [rect(x, y, 10, 13, CREAM, 2, 0) for x in (-17, 5) for y in (-44, -20, 4, 28)]
    return [line("M0 -60V-84"), box(-76, -14, 52, 90, light(CITY), 5), box(24, -34, 52, 110, light(CITY), 5),
            box(-32, -62, 62, 138, CITY, 5), windows, line("M-62 6H-48M-62 28H-48M-62 50H-48", NAVY, 7),
            line("M46 -14H62M46 8H62M46 30H62M46 52H62", NAVY, 7), rect(-11, 54, 20, 22, GOLD, 3, 4)]


def barn():
    return [shape("M-66 74V-8L-44 -48L0 -70L44 -48L66 -8V74Z", COUNTRY),
            bar("M-76 2L-48 -50L0 -74L48 -50L76 2", CREAM, 9), rect(-32, 10, 64, 64, CREAM, 2),
            path("M-14 19H14L0 34ZM-14 65H14L0 50ZM-23 28V56L-9 42ZM23 28V56L9 42Z", shade(COUNTRY), 0),
            disc(0, -26, 14, GOLD)]


def cloud(colour=WHITE):
    return shape("M-46 46C-92 44 -90 -14 -52 -16C-52 -62 8 -70 22 -34C52 -50 72 -24 62 -6C96 4 84 48 48 46"
                 "Q28 66 2 50Q-24 66 -46 46Z", colour)


def crown(colour=GOLD):
    return [shape("M-60 46L-72 -32L-34 -2L0 -54L34 -2L72 -32L60 46Z", colour), box(-64, 36, 128, 24, colour),
            mirrored(disc(72, -36, 10, colour)), disc(0, -58, 11, colour), disc(0, 10, 12, RED)]


def cup(colour=GOLD, face=None):
    return [mirrored(bar("M44 -54H72Q76 -4 30 2", colour, 9)), box(-11, 14, 22, 40, colour, 2),
            shape("M-50 -68H50C52 -8 30 24 0 24S-52 -8 -50 -68Z", colour), box(-56, -78, 112, 16, light(colour)),
            box(-44, 50, 88, 30, WOOD), rect(-20, 60, 40, 10, colour, 3, 0),
            face or star(0, -24, 23, WHITE, False), gloss("M-36 -48Q-36 -22 -28 -10", 6)]


def shield(colour):
    return shape("M0 -80Q34 -60 68 -62C74 14 52 58 0 82C-52 58 -74 14 -68 -62Q-34 -60 0 -80Z", colour)


def sack(colour=SAND, face=None):
    return [shape("M-20 -40L-38 -74Q-16 -82 0 -70Q16 -82 38 -74L20 -40Z", colour),
            shape("M-20 -42C-80 -4 -96 78 -30 78H30C96 78 80 -4 20 -42Z", colour), box(-28, -50, 56, 15, RED),
            face or dollar(PINE, 0, 22, 1.1)]


def ticket(colour, face=None):
    return tilt([shape("M-78 -46H78V-16a16 16 0 0 0 0 32V46H-78V16a16 16 0 0 0 0 -32Z", colour),
                 rect(-50, -32, 100, 64, light(colour), 8, 0), face or star(0, 2, 27, WHITE)], -18)


def hourglass(sand=GOLD, frame=WOOD):
    glass = "M-42 -64C-46 -16 -10 -14 -10 0S-46 16 -42 64H42C46 16 10 14 10 0S46 -16 42 -64Z"
    return [path(glass, "#dff4ff"), patch("M-33 -38H33Q24 -20 3 -8V30Q30 40 38 62H-38Q-30 40 -3 30V-8Q-24 -20 -33 -38Z",
                                          sand), box(-56, -80, 112, 20, frame), box(-56, 60, 112, 20, frame)]


def clipboard(colour=WOOD):
    rows = [[tick(MONEY, -22, y, 0.48), line(f"M2 {y}H32", GREY, 8)] for y in (-22, 10, 42)]
    return [box(-60, -68, 120, 150, colour, 14), rect(-46, -52, 92, 120, WHITE, 4, 4), box(-26, -80, 52, 30, STEEL),
            rows]


def megaphone(colour=RED):
    return put([box(-46, 14, 24, 54, IRON), box(-78, -24, 44, 48, colour, 14),
                shape("M-40 -24Q8 -28 42 -60V60Q8 28 -40 24Z", WHITE), oval(44, 0, 16, 62, colour),
                bar("M74 -28L84 -34M78 0H88M74 28L84 34", GOLD, 4)], -4, 2, 0.92, -14)


def flag(colour=RED, face=None):
    return [shape("M-52 -62Q-20 -78 10 -62T76 -62V22Q40 38 10 22T-52 22Z", colour), bar("M-56 -68V78", WOOD, 8),
            disc(-56, -72, 11, GOLD), face or star(10, -18, 26, WHITE, False)]


def capitol(roof=GOLD):
    return [line("M0 -60V-86"), path("M0 -86H24V-72H0Z", RED, 4), shape("M-42 -14C-42 -76 42 -76 42 -14Z", roof),
            box(-64, 0, 128, 62, IRON, 0), [box(x - 9, 0, 18, 62, WHITE, 0) for x in (-56, -19, 19, 56)],
            box(-72, -16, 144, 20, WHITE, 5), box(-80, 58, 160, 20, WHITE, 5)]


def rocket(colour=RED):
    return tilt([shape("M-17 46Q-22 76 0 98Q22 76 17 46Z", GOLD), mirrored(shape("M26 0Q58 20 54 62L22 44Z", colour)),
                 shape("M0 -96C46 -60 40 10 24 48H-24C-40 10 -46 -60 0 -96Z", WHITE),
                 shape("M0 -96Q20 -80 28 -56H-28Q-20 -80 0 -96Z", colour), disc(0, -18, 17, SKY)], 42)


def crescent(colour=GOLD):
    return [shape("M10 -76A77 77 0 1 0 74 24A60 60 0 0 1 10 -76Z", colour), dot(-42, 4, 10, shade(colour)),
            dot(-10, 46, 7, shade(colour))]


def skull():
    return [shape("M-32 36C-88 10 -66 -66 0 -66S88 10 32 36V54Q32 64 22 64H-22Q-32 64 -32 54Z", WHITE),
            mirrored(dot(25, -6, 16)), patch("M0 12L9 28H-9Z", INK), line("M-11 46V62M11 46V62", INK, 5)]


def palm():
    leaves = [put(shape("M0 0Q30 -38 66 0Q34 -10 0 0Z", MONEY), 0, -36, 1.05, angle, flip)
              for angle, flip in ((24, False), (-24, True), (-24, False), (24, True))]
    return [shape("M-78 72Q0 18 78 72Z", GOLD), bar("M-12 52Q-16 0 0 -34", WOOD, 13), leaves, disc(0, -32, 9, BARK)]
