"""Heads, faces, hair and hats, drawn round the centre of the head."""

from drawing import circle, ellipse, line, path, place, rect
from figure_shapes import arc_points, mirrored, puffs, shaded, star, tube
from palette import CREAM, GOLD, GREY, INK, MONEY, PINK, RED, SKY, SLATE, WHITE, light, mix, shade

# The features sit a little to the right, so that a mirrored figure looks the other way.
TURN = 8
EYE_X, EYE_Y = 43, 6
THROAT = "#7a2340"

CRANIUM = "M-112,-10C-112,-85 -62,-112 0,-112C62,-112 112,-85 112,-10"
JAWS = {
    "round": "C112,72 68,112 0,112C-68,112 -112,72 -112,-10Z",
    "square": "C112,60 112,114 46,114H-40C-112,114 -112,60 -112,-10Z",
    "heart": "C112,62 60,116 4,116C-56,116 -112,62 -112,-10Z",
    "jowly": "C142,76 92,114 0,114C-92,114 -142,76 -112,-10Z",
}


def skin_shade(tone):
    return mix(tone, "#8a3a3a", 0.24)


def nose(style, tone):
    rosy = mix(tone, "#d8503c", 0.28)
    return {
        "button": [ellipse(2, 39, 13, 10, rosy, 0), line("M-8,46Q3,53 14,44", width=4.5)],
        "big": [ellipse(4, 36, 21, 17, rosy, 5), ellipse(9, 30, 6, 4, light(tone), 0)],
        "sharp": [path("M2,16L27,44Q16,54 -4,49", rosy, 5)],
    }[style]


def beard(style, colour):
    full = "M-112,10Q-100,48 -62,52Q8,34 70,52Q102,48 112,10"
    return {
        "beard": [path(full + "C126,100 72,138 6,138C-68,138 -126,100 -112,10Z", colour),
                  line("M-60,98l6,12M66,98l-6,12M6,118v9", shade(colour), 5)],
        "longbeard": [path(full + "C130,100 84,130 62,148L48,140Q30,168 6,180Q-18,168 -34,140L-50,148"
                           "C-80,130 -130,100 -112,10Z", colour),
                      line("M-56,98q2,16 12,26M66,98q-2,16 -12,26M6,126v26", shade(colour), 5)],
        "goatee": path("M-14,100Q8,106 30,100Q28,128 8,138Q-12,128 -14,100Z", colour, 5),
        "stubble": path("M-100,44Q8,56 102,44C86,92 50,110 0,110C-50,110 -86,92 -100,44Z", colour, 0, 0.22),
    }.get(style, "")


def head(look):
    tone = look.tone
    ear = [circle(114, 18, 21, tone), line("M118,10q8,7 0,16", skin_shade(tone), 5)]
    earring = circle(120, 48, 11, GOLD, 5) if "earrings" in look.extras else ""
    freckles = [circle(x, y, 2.8, mix(tone, "#7a3b1a", 0.6), 0) for x, y in ((62, 44), (76, 42), (70, 54))]
    cheek = [ellipse(70, 49, 20, 13, "#f0605c", 0, 0.3), freckles if "freckles" in look.extras else ""]
    return [mirrored([ear, earring]) if look.hair != "wrap" else "",
            shaded(CRANIUM + JAWS[look.jaw], tone, (70, -70), 0.93, skin_shade(tone)),
            line("M34,-92Q62,-86 78,-66", light(tone), 9), place(mirrored(cheek), TURN / 2),
            [beard(extra, look.hair_colour) for extra in look.extras], place(nose(look.nose, tone), TURN)]


def open_eye(look, side, wide):
    if look.eyes == "dots" and not wide:
        return [ellipse(0, 3, 12, 17, INK, 0), circle(4, -4, 4.5, WHITE, 0)]
    gaze = 2 - side * 2
    pupil = [circle(gaze, 2, 8, INK, 0)] if wide else [
        ellipse(gaze, 3, 14, 17, INK, 0), circle(gaze + 5, -4, 5.5, WHITE, 0), circle(gaze - 5, 10, 2.5, WHITE, 0)]
    parts = [ellipse(0, 0, 25 if wide else 22, 30 if wide else 26, WHITE, 5), pupil]
    if look.eyes in ("sleepy", "sly") and not wide:
        parts.append(path("M-22,-5C-19,-33 19,-33 22,-5Z", skin_shade(look.tone), 5))
    if look.eyes in ("lashes", "sly"):
        parts.append(place(line("M-17,-17Q2,-35 20,-12L32,-17M15,-20l10,-9", width=6), flip=side < 0))
    return parts


def brow(look, side, lift):
    if look.eyes == "bushy":
        return place(path("M-22,-34Q-18,-54 8,-51L32,-46L26,-40L33,-31Q4,-36 -22,-34Z", look.hair_colour, 4),
                     0, -lift, flip=side < 0)
    arched = "M-16,-39Q2,-48 19,-38"
    data = {"keen": "M-19,-32L19,-42", "sleepy": arched if side > 0 else "M-16,-35H18",
            "dots": "M-13,-28Q2,-37 17,-27"}.get(look.eyes, arched)
    thin = look.eyes in ("lashes", "sly")
    return place(line(arched if lift else data, width=5 if thin else 9), 0, -lift, flip=side < 0)


def eyes(look, variant):
    closed = {"blink": "M-20,4Q0,18 20,4", "happy": "M-20,10Q0,-18 20,10"}
    parts = []
    for side in (-1, 1):
        state = ("happy" if side < 0 else "") if variant == "wink" else variant
        eye = line(closed[state], width=7) if state in closed else open_eye(look, side, state == "wide")
        parts.append(place([eye, brow(look, side, {"wide": 8, "happy": 3}.get(state, 0))],
                           TURN + side * EYE_X, EYE_Y))
    return parts


def mouth(look, variant):
    def gape(half, depth):
        data = f"M{-half},63Q0,69 {half},63C{half},{depth} {-half},{depth} {-half},63Z"
        floor = 63 + (depth - 63) * 0.75
        return [line(data, "#d6365b", 13) if look.mouth == "lips" else "", path(data, THROAT, 0),
                ellipse(0, floor - 7, half * 0.45, 7, PINK, 0),
                path(f"M{-half},63Q0,69 {half},63L{half - 4},73Q0,79 {4 - half},73Z", WHITE, 0), line(data, width=5)]

    shapes = {
        "open": gape(23, 104), "cheer": gape(37, 116), "laugh": gape(30, 106),
        "oh": [ellipse(0, 79, 13, 16, THROAT, 5), ellipse(0, 87, 7, 5, PINK, 0)],
        "smile": line("M-30,68Q0,94 30,68M-35,70l8,-6M35,70l-8,-6", width=5.5),
        "smirk": line("M-22,77Q12,88 34,66M29,62l10,7", width=5.5),
        "grin": [path("M-40,62Q0,72 40,62C34,104 -34,104 -40,62Z", WHITE, 5), line("M-28,78Q0,85 28,78", GREY, 3)],
        "buck": [path("M-13,76V92H13V76", WHITE, 4), line("M0,78V91", width=3), line("M-32,66Q0,88 32,66", width=5.5)],
        "lips": [path("M-30,68Q-12,61 0,66Q12,61 30,68C20,98 -20,98 -30,68Z", "#d6365b", 4),
                 path("M-21,71Q0,75 21,71Q0,90 -21,71Z", WHITE, 0)],
    }
    return place(shapes[variant or look.mouth], TURN)


DOME = "M-113,12C-142,-70 -92,-136 0,-136C92,-136 142,-70 113,12"
PARTED = DOME + "C104,-30 60,-46 26,-88C-10,-52 -96,-50 -113,12Z"
FRINGE = DOME + "L98,-44Q60,-58 34,-54L26,-74L16,-55Q-50,-60 -96,-42Z"
SWEPT = DOME + "C104,-50 64,-76 4,-76C-60,-76 -104,-50 -113,12Z"
FRONT_HAIR = {
    "side": "M-112,8C-140,-50 -124,-112 -74,-120C-40,-160 62,-154 98,-112C134,-90 130,-40 112,8L101,-6"
            "Q102,-46 84,-68C36,-48 -30,-58 -58,-84Q-98,-56 -99,-6Z",
    "quiff": "M-112,8C-136,-50 -124,-104 -84,-120C-60,-170 40,-186 122,-160Q110,-146 112,-134L136,-130"
             "Q128,-96 112,-84Q126,-40 112,8L101,-6Q102,-50 84,-70Q0,-56 -70,-76Q-98,-54 -99,-6Z",
    "spiky": "M-112,8L-132,-52L-116,-60L-134,-108L-94,-108L-90,-152L-50,-132L-22,-174L8,-138L52,-168L62,-128"
             "L112,-136L104,-98L136,-80L112,8L98,-52L70,-70L50,-56L22,-76L-8,-58L-34,-76L-66,-58L-82,-66L-99,-30Z",
    "buzz": "M-112,2C-126,-80 -80,-124 0,-124C80,-124 126,-80 112,2L101,-8Q102,-56 78,-70H-74Q-100,-56 -100,-8Z",
    "flattop": "M-112,4L-112,-138Q0,-168 112,-138L112,4L101,-8Q102,-56 82,-70H-78Q-100,-56 -100,-8Z",
    "mohawk": "M-32,-76L-52,-150L-24,-140L-12,-196L12,-152L42,-186L40,-136L62,-140L42,-76Q6,-56 -32,-76Z",
    "bob": FRINGE, "long": PARTED, "waves": PARTED, "bun": SWEPT, "buns": SWEPT, "ponytail": PARTED,
    "braids": FRINGE, "beehive": SWEPT, "locs": SWEPT,
}


def front_hair(style, colour):
    gleam = line("M14,-114Q56,-114 80,-94M-16,-113h8", light(colour), 8)
    if style in FRONT_HAIR:
        return [path(FRONT_HAIR[style], colour), gleam if style not in ("mohawk", "buzz") else ""]
    if style in ("curls", "afro"):
        curls = [(x, y, 29) for x, y in arc_points(0, -26, 104, 72, 190, 350, 8)]
        crown = [(x, y, 34) for x, y in arc_points(0, -50, 84, 72, 215, 325, 5)]
        if style == "afro":
            return path("M-114,0C-140,-160 140,-160 114,0C100,-96 -100,-96 -114,0Z", colour, 0)
        return [puffs(curls + crown, colour), line("M20,-128q16,-10 28,4M66,-100q14,-4 20,10", light(colour), 6)]
    if style == "wrap":
        return [path("M-126,0C-134,-176 134,-176 126,0C126,90 70,140 0,140C-70,140 -126,90 -126,0Z"
                     "M-100,0C-100,76 -56,110 2,110C60,110 104,76 104,0C104,-96 -100,-96 -100,0Z", colour),
                line("M-84,-70Q0,-128 88,-70", light(colour), 7)]
    tuft = mirrored(puffs([(110, -22, 17), (110, -44, 16)], colour)) if style in ("bald", "wild") else ""
    return [tuft, line("M-16,-112q-4,-20 10,-26M4,-112q2,-16 16,-18", width=4) if style == "bald" else ""]


def back_hair(style, colour):
    dark = mix(colour, INK, 0.14)
    braid = [puffs([(118, 50, 24), (126, 84, 22), (130, 116, 19)], dark),
             path("M130,134l-18,34q20,10 38,-2Z", dark), rect(115, 128, 30, 13, RED, 6, 5)]
    frizz = "M90,-90L150,-130L140,-88L186,-80L152,-50L184,-18L140,-12L152,26L100,10Z"
    return {
        "bob": path("M-118,-60C-160,20 -156,104 -100,108H100C156,104 160,20 118,-60Z", dark),
        "long": path("M-118,-60C-152,20 -136,100 -150,166Q-110,190 -60,170H60Q110,190 150,166"
                     "C136,100 152,20 118,-60Z", dark),
        "waves": mirrored(puffs([(108, -36, 38), (122, 20, 38), (120, 76, 40), (88, 112, 38)], dark)),
        "bun": [circle(0, -150, 48, dark), line("M-22,-160q20,-24 46,-2", light(colour), 6)],
        "buns": mirrored([circle(98, -116, 45, dark), line("M92,-142q24,0 30,22", light(colour), 6)]),
        "ponytail": [path("M-70,-112C-130,-190 -204,-110 -178,-20Q-166,30 -188,68C-120,56 -110,-20 -100,-60Z", dark),
                     circle(-98, -104, 18, GOLD)],
        "braids": mirrored(braid),
        "beehive": [path("M-104,-80C-126,-170 -70,-226 0,-226C70,-226 126,-170 104,-80Z", colour),
                    line("M-76,-148Q0,-176 84,-140M-48,-190Q8,-206 56,-184", light(colour), 6)],
        "afro": [puffs([(0, -50, 120)] + [(x, y, 42) for x, y in arc_points(0, -44, 122, 110, 150, 390, 11)], colour),
                 line("M40,-164q20,-10 34,6M96,-126q18,-2 24,16", light(colour), 6)],
        "locs": mirrored([tube(f"M{x - 40},-96Q{x + 8},-50 {x},{y}", dark, 19)
                          for x, y in ((146, 56), (124, 98), (98, 120))]),
        "wild": mirrored(path(frizz, colour)),
    }.get(style, "")


def brimmed(crown, brim, colour, band):
    return [path(crown, colour), path("M-86,-112Q0,-98 86,-112L90,-80H-90Z", band, 5), path(brim, colour),
            line("M44,-152q18,6 22,26", light(colour), 7)]


def hat(style, colour):
    dome = [shaded("M-118,-62C-122,-178 122,-178 118,-62Z", colour, (60, -110)),
            line("M30,-130q34,6 52,30", light(colour), 8)]
    flat_brim = "M-150,-80Q0,-112 150,-80Q164,-62 140,-58Q0,-76 -140,-58Q-164,-62 -150,-80Z"
    peak = path("M-70,-64Q50,-96 168,-64Q176,-48 150,-48Q40,-66 -70,-64Z", shade(colour))
    headband = tube("M-120,0C-136,-180 136,-180 120,0", colour, 10)
    return {
        "cap": [circle(0, -150, 10, colour), dome, peak, star(10, -110, 20, CREAM, 0)],
        "cowboy": brimmed("M-88,-80C-92,-190 -50,-200 0,-176C50,-200 92,-190 88,-80Z",
                          "M-186,-122Q-140,-78 0,-88Q140,-78 186,-122C190,-30 70,-62 0,-62C-70,-62 -190,-30 -186,-122Z",
                          colour, shade(shade(colour))),
        "straw": brimmed("M-90,-80C-96,-200 96,-200 90,-80Z",
                         "M-184,-52Q-120,-98 0,-94Q120,-98 184,-52Q170,-36 130,-52Q0,-78 -130,-52Q-170,-36 -184,-52Z",
                         colour, RED),
        "tophat": brimmed("M-84,-80L-96,-212Q0,-234 96,-212L84,-80Z", flat_brim, colour, GOLD),
        "fedora": brimmed("M-94,-80L-76,-164Q-40,-182 0,-166Q40,-182 76,-164L94,-80Z", flat_brim, colour, INK),
        "hardhat": [dome, rect(-18, -158, 36, 90, light(colour), 12), rect(-138, -78, 276, 22, colour, 11)],
        "beanie": [circle(0, -166, 24, CREAM), dome, rect(-124, -88, 248, 36, light(colour), 16),
                   [line(f"M{x},-79v18", colour, 5) for x in range(-96, 100, 24)]],
        "beret": [tube("M-10,-150l-4,-18", colour, 6),
                  shaded("M-142,-84C-150,-170 110,-180 126,-106Q120,-78 80,-88Q-20,-100 -100,-66Q-138,-60 -142,-84Z",
                         colour, (30, -140))],
        "chef": [puffs([(-72, -158, 46), (0, -174, 52), (72, -158, 46)], WHITE), rect(-98, -132, 196, 62, WHITE, 10),
                 line("M-44,-122v22M0,-122v22M44,-122v22", GREY, 4)],
        "crown": [path("M-70,-108L-88,-186L-40,-152L0,-204L40,-152L88,-186L70,-108Q0,-124 -70,-108Z", colour),
                  circle(0, -146, 11, RED, 4), [circle(x, y, 10, CREAM, 5) for x, y in
                                                ((-88, -188), (0, -206), (88, -188))]],
        "tricorn": [path("M-182,-84Q-130,-100 -104,-160Q0,-236 104,-160Q130,-100 182,-84Q130,-40 0,-72"
                         "Q-130,-40 -182,-84Z", colour),
                    line("M-156,-84Q-114,-104 -94,-150Q0,-218 94,-150Q114,-104 156,-84", GOLD, 8),
                    line("M-30,-98L30,-126M30,-98L-30,-126", CREAM, 8), circle(0, -136, 23, CREAM, 4),
                    mirrored(circle(9, -136, 5.5, INK, 0))],
        "bandana": [path("M-112,-56L-172,-70L-156,-36L-122,-44L-160,4L-124,8Z", colour),
                    shaded("M-120,-36C-134,-178 134,-178 120,-44Q10,-86 -120,-36Z", colour, (40, -120), 0.94),
                    [circle(x, y, 8, CREAM, 0) for x, y in ((-72, -86), (-24, -114), (22, -88), (66, -104))]],
        "captain": [path("M-104,-84L-134,-136Q0,-190 134,-136L104,-84Z", WHITE), rect(-110, -100, 220, 34, colour, 8),
                    path("M-100,-68H110Q20,-34 -100,-68Z", INK), star(4, -122, 22, GOLD, 4)],
        "scholar": [rect(-96, -130, 192, 60, colour, 16), path("M-166,-140L0,-184L166,-140L0,-104Z", light(colour)),
                    line("M0,-144L136,-128V-84", GOLD, 6), rect(126, -90, 20, 34, GOLD, 7, 4)],
        "helmet": [ellipse(0, -14, 166, 158, SKY, 0, 0.1), ellipse(0, -14, 166, 158, "none"),
                   line("M70,-134Q118,-108 138,-58M145,-30v6", WHITE, 11, 0.85), rect(-88, 116, 176, 30, colour, 15)],
        "antennae": mirrored([tube("M42,-112Q46,-160 76,-176", colour, 7), circle(80, -180, 17, GOLD)]),
        "headset": [headband, line("M-118,40Q-104,88 -52,84", width=6), circle(-48, 84, 10, SLATE, 4),
                    mirrored(rect(104, -18, 36, 66, colour, 16))],
        "visor": [path("M-116,-56L-108,-92Q0,-116 108,-92L116,-62Z", colour), peak],
        "flower": [puffs([(x, y, 17) for x, y in arc_points(-84, -92, 22, 22, 0, 288, 5)], colour),
                   circle(-84, -92, 12, GOLD, 4)],
        "laurel": mirrored([place(ellipse(0, 0, 23, 11, colour, 4), x, y, angle=20 - i * 16)
                            for i, (x, y) in enumerate(arc_points(0, -34, 116, 74, 288, 352, 5))]),
    }.get(style, "")


def face_wear(name, colour):
    arms = line("M-10,0Q0,-7 10,0M76,-2L100,-8M-76,-2L-116,-8", width=6)
    return {
        "glasses": [mirrored([circle(EYE_X, EYE_Y, 34, WHITE, 0, 0.18), circle(EYE_X, EYE_Y, 34, "none")]), arms],
        "spectacles": [arms, mirrored(tube("M12,-16Q44,-28 84,-26Q82,38 44,38Q10,38 12,-16Z", RED, 4, 3))],
        "shades": [arms, mirrored(path("M10,-22H80Q84,38 44,38Q8,38 10,-22Z", "#2a3158")),
                   line("M34,18L54,-10M-52,18L-32,-10", SKY, 6, 0.8)],
        "monocle": [line("M70,28Q96,70 84,112", GOLD, 4), tube("M11,6a32,32 0 1 0 64,0a32,32 0 1 0 -64,0", GOLD, 4, 3)],
        "patch": [line("M-116,16L70,-68", width=7), path("M-72,-14L-16,-26Q-6,34 -42,38Q-74,34 -72,-14Z", INK)],
        "moustache": mirrored(path("M0,50Q34,38 52,70Q20,76 0,64Z", colour, 4.5)),
        "handlebar": mirrored(path("M0,51C24,38 40,62 60,54Q70,48 68,36C90,66 40,86 0,63Z", colour, 4.5)),
        "wheat": [line("M26,78Q70,70 104,46", GOLD, 5), place(ellipse(0, 0, 20, 8, GOLD, 4), 116, 36, angle=-40)],
        "sprout": [line("M0,-128V-160", MONEY, 7), mirrored(path("M0,-158Q8,-192 44,-182Q36,-152 0,-158Z", MONEY, 5))],
    }.get(name, "")


def front(look):
    worn = [face_wear(extra, look.hair_colour) for extra in look.extras]
    return [front_hair(look.hair, look.hair_colour), place(worn, TURN), hat(look.hat, look.hat_colour)]
