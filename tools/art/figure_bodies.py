"""Torsos (round the hips), limbs (round their joints), hands and what they hold."""

from drawing import circle, ellipse, line, path, place, rect
from figure_heads import skin_shade
from figure_shapes import arc_points, mirrored, puffs, shaded, star, tube
from palette import CITY, CREAM, GOLD, GREY, INK, MONEY, NAVY, PINK, RED, SKY, SLATE, WHITE, WOOD, light, mix, shade

WRIST = (36, 102)
DENIM = "#3f6fb8"
SHOULDERS = "M-36,-150H36Q68,-146 70,-108"
TORSOS = {
    "plain": SHOULDERS + "L72,0Q72,22 46,22H-46Q-72,22 -72,0L-70,-108Q-68,-146 -36,-150Z",
    "stout": SHOULDERS + "C102,-50 100,24 46,24H-46C-100,24 -102,-50 -70,-108Q-68,-146 -36,-150Z",
    "skirt": SHOULDERS + "L62,-46L92,42Q0,66 -92,42L-62,-46L-70,-108Q-68,-146 -36,-150Z",
}
SKIRTED = ("dress", "robe", "coat", "frock")
SHORT_SLEEVED = ("tee", "dress", "apron", "stripes")
WHITE_SLEEVED = ("vest", "safety")


def outfit(look):
    colour, trim = look.colour, look.trim
    collar = mirrored(path("M0,-126L34,-146L42,-126L20,-106Z", WHITE, 4))
    neckline = path("M-32,-146Q0,-92 32,-146Z", skin_shade(look.tone), 5)
    shirt_front = path("M-36,-146L2,-44L38,-146Z", WHITE, 5)
    lapels = mirrored(path("M0,-44L34,-146L54,-124L42,-106L48,-94Z", light(colour), 4))
    buttons = [circle(2, y, 5, GOLD, 3) for y in (-28, -6)]
    belt = [rect(-66, -34, 132, 20, shade(WOOD), 4, 4), rect(-13, -38, 28, 28, GOLD, 5, 4)]
    checks = [line("M-46,-136V14M-16,-140V16M16,-140V16M46,-136V14", shade(colour), 10, 0.6),
              line("M-64,-100H64M-65,-62H65M-66,-24H66", light(colour), 9, 0.6)]
    return {
        "tee": [neckline, star(4, -62, 30, trim, 4)],
        "shirt": [line("M2,-120V0", shade(colour), 4), belt, collar],
        "suit": [shirt_front, lapels, line("M2,-44V20M-54,-18h24M34,-18h24", width=4), buttons],
        "vest": [shirt_front, line("M2,-44V20", width=4), buttons, line("M14,-26q18,18 38,-2", GOLD, 4), collar],
        "plaid": [checks, belt, neckline, mirrored(path("M4,-118L34,-146L44,-124L24,-102Z", light(colour), 4))],
        "overalls": [checks, neckline, mirrored(tube("M32,-88L44,-138", DENIM, 12, 4)),
                     path("M-44,-94H44V-44Q52,-28 71,-26V0Q71,22 46,22H-46Q-71,22 -71,0V-26Q-52,-28 -44,-44Z",
                          DENIM, 5),
                     path("M-20,-62H20V-42Q0,-26 -20,-42Z", light(DENIM), 4), mirrored(circle(31, -81, 6, GOLD, 3))],
        "dress": [neckline, rect(-62, -56, 124, 16, trim, 6, 4),
                  [circle(x, y, 6, light(colour), 0) for x, y in
                   ((-44, -12), (0, -18), (44, -12), (-62, 26), (-22, 18), (22, 18), (62, 26))]],
        "apron": [neckline, mirrored(line("M30,-96L40,-140", CREAM, 8)),
                  path("M-36,-102H36Q38,-60 58,-48V26Q0,40 -58,26V-48Q-38,-60 -36,-102Z", CREAM, 5),
                  path("M-26,-34H26V-10Q0,8 -26,-10Z", trim, 4)],
        "coat": [path("M-34,-146L2,-44L36,-146Z", trim, 5), lapels, line("M2,-44V52M-62,0h28M38,0h28", width=4)],
        "hoodie": [path("M-58,-140Q0,-80 58,-140Z", light(colour), 5), line("M-16,-110v32M18,-110v26", CREAM, 5),
                   path("M-30,-44H32L48,-4H-46Z", shade(colour), 4)],
        "sweater": [line("M-62,-66l16,-16l16,16l15,-16l15,16l15,-16l15,16l16,-16l16,16", trim, 9),
                    line("M-64,2H64", shade(colour), 6), collar],
        "robe": [mirrored(path("M8,-130L40,-146L44,48L12,53Z", trim, 4))],
        "spacesuit": [rect(-38, -96, 78, 54, SLATE, 10, 5), rect(-70, -20, 140, 16, trim, 6, 4),
                      [circle(x, -78, 7, lamp, 0) for x, lamp in ((-20, RED), (1, GOLD), (22, MONEY))],
                      line("M-22,-58H24", SKY, 6)],
        "stripes": [[line(f"M-62,{y}H62", trim, 13) for y in (-102, -76, -50)], belt, neckline],
        "frock": [path("M-28,-146H30L24,52H-22Z", CREAM, 4), mirrored(line("M34,-136L32,46", GOLD, 7)), belt,
                  puffs([(0, -116, 15), (1, -96, 12), (1, -80, 9)], WHITE, 3),
                  mirrored([circle(50, y, 5, GOLD, 3) for y in (-90, -62)])],
        "safety": [path("M-26,-146L0,-84L28,-146Z", WHITE, 4), mirrored(line("M42,-132V-44", CREAM, 12)),
                   line("M-62,-40H62", CREAM, 14), line("M0,-84V20", width=4)],
    }[look.outfit]


def adornment(name, trim):
    return {
        "tie": [path("M-5,-112L-14,-66L2,-46L18,-66L9,-112Z", trim, 4), path("M-11,-130H15L9,-110H-5Z", trim, 4)],
        "bow": place([mirrored(path("M0,0L32,-15Q38,0 32,17Z", trim, 4)), circle(0, 0, 8, trim, 4)], 2, -114),
        "pearls": [circle(x, y, 8, WHITE, 3) for x, y in arc_points(2, -134, 42, 38, 10, 170, 8)],
        "sash": [path("M-62,-134L-36,-148L72,-18L54,12Z", trim, 5),
                 [star(x, y, 11, WHITE, 0) for x, y in ((-22, -106), (6, -70), (35, -35))]],
        "rosette": [path("M-50,-84l-8,36l14,-6l12,8l2,-38Z", trim, 3), circle(-40, -90, 18, trim, 4),
                    circle(-40, -90, 9, CREAM, 0)],
        "chain": [[circle(x, y, 8, GOLD, 3) for x, y in arc_points(2, -134, 52, 58, 5, 175, 11)],
                  circle(2, -62, 21, GOLD, 4), star(2, -62, 13, WHITE, 0)],
        "scarf": [path("M-50,-140H52Q44,-106 2,-82Q-42,-106 -50,-140Z", trim, 5)],
        "lanyard": [line("M-28,-138L2,-78L30,-138", trim, 6), rect(-17, -80, 38, 44, WHITE, 5, 4),
                    circle(2, -64, 7, trim, 0), line("M-7,-47H11", GREY, 4)],
        "badge": star(-38, -88, 21, GOLD, 4),
    }.get(name, "")


def body(look):
    build = "skirt" if look.outfit in SKIRTED else "stout" if "stout" in look.extras else "plain"
    return [shaded(TORSOS[build], look.colour, (56, -110), 0.88), outfit(look),
            [adornment(extra, look.trim) for extra in look.extras]]


def leg(look):
    bare = look.outfit == "dress"
    colour = look.tone if bare else DENIM if look.outfit in ("overalls", "plaid", "tee", "hoodie") else look.trousers
    half = 15 if bare else 23
    return [rect(-half, -14, half * 2, 116, colour, 14), line(f"M{9 - half},10V86", shade(colour), 9),
            path("M-25,120C-32,84 -4,86 12,92Q44,96 42,120Z", look.shoes), line("M14,101q12,2 16,7", WHITE, 4, 0.5)]


def glove(look):
    return look.trim if look.outfit == "spacesuit" else look.tone


def arm(look):
    sleeve = WHITE if look.outfit in WHITE_SLEEVED else look.colour
    whole = "M0,0Q28,36 34,88"
    if look.outfit in SHORT_SLEEVED:
        return [tube(whole, look.tone, 23), tube("M0,0Q12,14 18,32", sleeve, 33)]
    cuff = WHITE if look.outfit in ("suit", "frock") else light(sleeve)
    return [tube("M0,0Q26,34 32,72", sleeve, 30), line("M9,-4Q26,18 34,42", light(sleeve), 6),
            place(rect(-20, -8, 40, 17, cuff, 6, 5), 33, 82, angle=-8)]


def fist(tone):
    return [puffs([(0, 2, 20), (-17, -3, 8)], tone, 5), line("M2,12v8M11,9l2,7", width=3.5)]


def left_arm(look):
    return place([arm(look), place(fist(glove(look)), *WRIST)], flip=True)


def banknote(angle):
    return place([rect(-20, -92, 40, 84, MONEY, 4, 5), circle(0, -58, 11, light(MONEY), 0)], angle=angle)


def prop(name, trim):
    stick = tube("M0,40L8,-90", WOOD, 7, 5)
    return {
        "megaphone": [rect(-7, -36, 16, 40, SLATE, 4, 5), path("M-18,-54L62,-92V-6L-18,-28Z", WHITE, 5),
                      ellipse(62, -49, 13, 44, RED, 5), rect(-28, -57, 20, 32, RED, 6, 5)],
        "mic": [tube("M-2,24L8,-44", SLATE, 11, 5), circle(11, -60, 21, trim, 5), line("M12,-72q9,2 11,10", WHITE, 4)],
        "clipboard": [rect(-8, -80, 72, 96, WOOD, 7, 5), rect(2, -68, 52, 74, WHITE, 2, 0),
                      rect(14, -88, 28, 17, GREY, 5, 4), line("M14,-52H44M14,-36H44M20,-20H40", SLATE, 4)],
        "mug": [rect(8, -42, 48, 56, trim, 9, 5), line("M24,-54q-9,-10 0,-20M42,-54q-9,-10 0,-20", WHITE, 5)],
        "phone": [rect(-6, -72, 46, 78, NAVY, 9, 5), rect(1, -63, 32, 52, SKY, 3, 0), star(17, -42, 11, WHITE, 0)],
        "sign": [stick, rect(-28, -160, 112, 80, CREAM, 8), line("M4,-120l18,18l32,-38", trim, 12)],
        "flag": [stick, path("M9,-96Q40,-110 92,-78Q46,-66 6,-42Z", trim, 5), star(34, -76, 12, WHITE, 0)],
        "pie": [path("M-30,-42H70L58,-16H-18Z", GREY, 5), path("M-36,-42C-24,-84 64,-84 76,-42Z", "#e9a94f", 5),
                line("M0,-62l-4,10M20,-65v12M40,-62l4,10", RED, 5)],
        "wrench": [tube("M-2,30L12,-52", GREY, 12, 5), path("M2,-98C-30,-56 50,-30 40,-94L28,-72L10,-74Z", GREY, 5)],
        "fork": [tube("M14,96L22,-100", WOOD, 7, 5), tube("M0,-156V-118Q22,-88 46,-118V-156M23,-104V-160", GREY, 5, 4)],
        "book": [rect(-4, -66, 66, 84, trim, 6, 5), line("M8,-62V14", shade(trim), 5), star(35, -32, 14, GOLD, 0)],
        "paper": place([rect(-4, -80, 76, 92, WHITE, 3, 5), rect(6, -70, 56, 13, SLATE, 0, 0),
                        rect(6, -48, 24, 24, SKY, 0, 0), line("M38,-45H60M38,-29H60M24,-10H60", GREY, 4)], angle=8),
        "gavel": [tube("M-2,26L12,-56", WOOD, 8, 5),
                  place([rect(-38, -19, 76, 38, WOOD, 9, 5), rect(-9, -19, 18, 38, GOLD, 0, 4)], 14, -68, angle=10)],
        "camera": [rect(14, -62, 26, 18, GREY, 4, 4), rect(-10, -50, 84, 58, SLATE, 10, 5), circle(36, -21, 19, SKY)],
        "case": [rect(-44, 18, 96, 66, WOOD, 9, 5), line("M-42,44H50", width=4), rect(-5, 37, 18, 16, GOLD, 3, 3)],
        "flask": [path("M10,-84H32V-54L56,-8Q58,4 44,4H-2Q-16,4 -14,-8L10,-54Z", WHITE, 5),
                  path("M2,-34H40L52,-2H-10Z", MONEY, 0), circle(28, -102, 7, MONEY, 3)],
        "corn": [ellipse(10, -52, 19, 46, GOLD, 5), line("M4,-84V-30M17,-84V-30", shade(GOLD), 3),
                 path("M8,6Q-26,-14 -18,-56L9,-24L40,-54Q42,-10 8,6Z", MONEY, 5)],
        "spyglass": place([rect(-10, -50, 20, 76, WOOD, 4, 5), rect(-16, -96, 32, 54, GOLD, 5, 5)], angle=22),
        "balloon": [line("M0,0Q22,-40 34,-84", width=3), ellipse(40, -122, 35, 41, trim, 5),
                    line("M48,-148q12,6 14,20", WHITE, 5)],
        "cheese": [path("M-18,-14V-50L48,-82Q72,-70 74,-50V-14Z", GOLD, 5), line("M-16,-50H72", width=4),
                   circle(26, -32, 8, shade(GOLD), 0), circle(54, -34, 6, shade(GOLD), 0)],
        "parrot": [path("M8,-36L-6,36L24,-20Z", CITY, 4), puffs([(22, -46, 25), (30, -82, 20)], RED, 5),
                   ellipse(12, -44, 12, 21, GOLD, 4), path("M46,-92Q72,-88 62,-64L46,-74Z", CREAM, 4),
                   circle(35, -87, 4.5, INK, 0)],
        "cupcake": [path("M-12,-46H48L38,-10H-2Z", CREAM, 5), puffs([(2, -54, 16), (34, -54, 16), (18, -68, 19)], PINK),
                    circle(18, -92, 8, RED, 4)],
        "cash": [banknote(angle) for angle in (-16, 10, 36)],
    }.get(name, "")


def hand(look, variant):
    tone = glove(look)
    knuckles = line("M6,-5H19M6,7H18", mix(tone, INK, 0.7), 3.5)

    def with_fingers(data):
        return [line(data, width=23), circle(0, 0, 20, tone, 10), line(data, tone, 13), circle(0, 0, 20, tone, 0)]

    return {
        "": [prop(look.prop, look.trim), fist(tone)],
        "open": with_fingers("M-10,-8L-14,-34M2,-8L4,-39M12,-6L21,-31M-10,4L-30,-6"),
        "point": [with_fingers("M6,-9H46M-6,-8L-2,-24"), line("M8,2H19M7,12H15", width=3.5)],
        "thumb": [with_fingers("M-6,-8L-9,-40M10,-10H18M10,1H19M8,12H16"), knuckles],
        "cash": [prop("cash", look.trim), fist(tone)],
    }[variant]
