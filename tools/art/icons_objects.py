"""Writes the campaign's props, which illustrate upgrades, skills, trophies and contracts."""

from icon_motifs import *


def wheel(x, y, radius, hub=STEEL):
    return [disc(x, y, radius, IRON), circle(x, y, radius * 0.48, hub, 4)]


def balloon(colour):
    return [line("M0 34Q-14 56 0 66T0 92", GREY, 5), shape("M0 24L10 42H-10Z", colour),
            shape("M0 30C-70 6 -52 -76 0 -76S70 6 0 30Z", colour), gloss("M-28 -34Q-26 -54 -10 -60")]


def book(colour, face):
    return [box(-56, 40, 116, 38, CREAM, 12), line("M-38 66H58", SAND, 5), box(-60, -78, 124, 132, colour, 12),
            line("M-38 -78V54", INK, 5), put(face, 13, -12, 0.46)]


def scroll(face):
    return [box(-54, -62, 108, 124, CREAM, 0), box(-68, -78, 136, 26, SAND, 13), box(-68, 52, 136, 26, SAND, 13), face]


def key(colour=GOLD):
    return tilt([bar("M0 -14V82M0 76H28M0 50H22", colour, 14), ring(0, -48, 29, colour, 17)], -42)


def top_hat(colour=RARE, band=RED):
    return [oval(0, 48, 80, 24, colour), shape("M-54 -60L-44 42Q0 60 44 42L54 -60Z", colour),
            path("M-47 12Q0 30 47 12L44 42Q0 60 -44 42Z", band), oval(0, -60, 54, 15, light(colour)),
            star(0, -12, 22, WHITE, False)]


def piggy(colour=PINK):
    return [put(coin(), 0, -58, 0.34), bar("M-66 4Q-88 0 -80 -18", colour, 5), box(-46, 44, 26, 34, colour),
            box(14, 44, 26, 34, colour), oval(-2, 14, 68, 52, colour), shape("M20 -30L46 -52L52 -14", colour),
            box(56, 0, 28, 34, light(colour), 12), dot(38, 2, 6), line("M-22 -23H10", INK, 8),
            gloss("M-54 8Q-52 -10 -38 -18")]


def glove():
    return [put(hand(GOLD, AMBER), -4, -6), gloss("M-22 -60V-12"), sparkle(-58, -58, 16), sparkle(66, -38, 12)]


def t_shirt(colour=RED):
    return [shape("M-26 -62Q0 -46 26 -62L72 -38L56 -4L42 -12V66H-42V-12L-56 -4L-72 -38Z", colour),
            bar("M-26 -62Q0 -40 26 -62", light(colour), 6), star(0, 16, 20, WHITE, False)]


def membership_card(colour=RARE):
    return tilt([box(-82, -54, 164, 108, WHITE, 14), box(-82, -54, 164, 30, colour, 14), rect(-82, -34, 164, 10, colour, 0, 0),
                 put(person(), -44, 18, 0.34), line("M-6 4H58M-6 24H44", GREY, 7), star(58, -40, 12, WHITE, False),
                 gloss("M-66 36H66", 5)], -8)


def plate(face):
    return [disc(0, 0, 80, WHITE), around(dot(0, -68, 5, GOLD), 12), disc(0, 0, 54, SKY), put(face, 0, 8, 0.5)]


def folding_chair(colour=WOOD):
    return [mirrored(bar("M-40 -66V82", STEEL, 9)), bar("M-36 8L40 82M36 8L-40 82", STEEL, 9),
            box(-48, -78, 96, 52, colour, 10), box(-54, -4, 108, 22, colour, 8), gloss("M-34 -64H10", 6)]


def calculator(colour=RARE):
    keys = [box(-40 + 29 * col, -14 + 24 * row, 22, 16, GOLD if col == 2 else CREAM, 5)
            for row in range(4) for col in range(3)]
    return [box(-54, -84, 108, 168, colour, 16), rect(-40, -68, 80, 38, MONEY, 5, 4),
            line("M2 -58V-40M16 -58V-40M30 -58H22V-49H30V-40H22", INK, 4), keys, gloss("M-42 -76H12", 6)]


def mountain(rock=GREY):
    return [shape("M-86 72L-24 -58L2 -22L28 -60L88 72Z", rock),
            path("M-24 -58L-8 -24L-20 -30L-34 -20ZM28 -60L44 -28L30 -34L14 -24Z", WHITE, 4),
            dot(-16, 12, 6), dot(16, 12, 6), line("M0 16V34", INK, 5), bar("M-18 46Q0 58 18 46", INK, 5)]


def pie():
    return [bar("M-30 -52Q-40 -64 -30 -76M2 -56Q-8 -68 2 -80M34 -52Q24 -64 34 -76", WHITE, 4),
            shape("M-72 22L-56 64H56L72 22Z", STEEL), shape("M-72 20C-60 -56 60 -56 72 20Z", "#f2b25c"),
            line("M0 -20V-4M-28 -15L-36 -2M28 -15L36 -2", RED, 8),
            [oval(x, 22, 16, 13, "#f2b25c") for x in (-66, 66, -40, 40, -13, 13)]]


def cake():
    """Two tiers of sponge under pink icing that runs down their sides, with a cherry on top."""
    sponge = "#f2b25c"

    def icing(left, right, top, drip):
        step = (right - left) / 6
        runs = "".join(f"Q{right - step * (i + 0.5):g} {top + drip * (1.9 if i % 2 else 1.2):g} "
                       f"{right - step * (i + 1):g} {top + drip}" for i in range(6))
        return shape(f"M{left} {top + drip}V{top + 6}Q{left} {top} {left + 8} {top}H{right - 8}"
                     f"Q{right} {top} {right} {top + 6}V{top + drip}{runs}Z", PINK)

    return [shape("M-86 70H86L74 84H-74Z", STEEL), box(-72, 8, 144, 64, sponge, 10), line("M-66 46H66", CREAM, 8),
            icing(-72, 72, 8, 16), box(-46, -44, 92, 54, sponge, 10), line("M-40 -12H40", CREAM, 7),
            icing(-46, 46, -44, 14), [dot(x, y, 4, colour) for x, y, colour in
                                      ((-50, 58, RED), (-22, 62, GOLD), (10, 58, CITY), (40, 62, RED),
                                       (-28, -2, GOLD), (4, 0, RED), (28, -2, CITY))],
            bar("M2 -62Q6 -80 18 -86", PINE, 4), disc(-2, -58, 13, RED), gloss("M-8 -62Q-7 -66 -3 -67", 4)]


def handshake():
    return [shape("M66 -28L20 -42L-40 -10L10 54L68 20Z", "#c98a5b"),
            shape("M-66 -30L-22 -36L52 18Q60 34 42 36Q42 52 24 49Q18 64 2 55Q-10 64 -22 52L-70 16Z", SKIN),
            line("M42 36L20 19M24 49L4 33M2 55L-12 44", INK, 5),
            shape("M34 -38Q12 -50 -4 -42L-32 -20Q-32 0 -10 -8L8 -16L34 2", "#c98a5b"),
            put(box(-14, -36, 28, 72, CITY, 5), -70, -8, 1, 12), put(box(-14, -36, 28, 72, COUNTRY, 5), 70, -8, 1, -12)]


def microphone():
    return tilt([shape("M-19 -10L-12 80Q0 92 12 80L19 -10Z", IRON), disc(0, -50, 38, STEEL),
                 line("M-28 -62H28M-30 -42H30M-11 -80V-22M11 -80V-22", IRON, 4), box(-32, -20, 64, 42, RED),
                 star(0, 2, 15, WHITE, False)], 28)


def chart():
    return [box(-74, 28, 42, 50, CITY), box(-21, 4, 42, 74, GOLD), box(32, -18, 42, 96, COUNTRY),
            bar("M-68 -6L-28 -42L-4 -28L44 -62", MONEY, 10), shape("M26 -80L74 -82L54 -40Z", MONEY)]


def mug():
    return [bar("M-32 -50Q-44 -64 -32 -78M6 -50Q-6 -64 6 -78", WHITE, 5), bar("M40 -4C88 -14 84 52 38 46", RED, 11),
            shape("M-66 -24H44V46Q44 76 14 76H-36Q-66 76 -66 46Z", RED), ellipse(-11, -24, 55, 13, BARK),
            star(-11, 32, 27, WHITE, False)]


def briefcase(colour=WOOD):
    return [bar("M-26 -40V-62H26V-40", BARK, 9), box(-78, -42, 156, 112, colour, 14),
            line("M-78 2Q0 28 78 2"), box(-14, 2, 28, 28, GOLD, 6), gloss("M-62 -26H-30")]


def gavel():
    return [box(-78, 56, 92, 22, BARK), put([bar("M0 0V112", WOOD, 13), box(-44, -26, 88, 52, WOOD),
                                             mirrored(box(30, -32, 20, 64, GOLD))], -22, -22, 1, -48)]


def bulb():
    return [box(-22, 38, 44, 42, STEEL, 12), line("M-22 60H22", INK, 5),
            shape("M-26 42C-26 14 -56 6 -56 -26C-56 -98 56 -98 56 -26C56 6 26 14 26 42Z", GOLD),
            line("M-8 38L-18 -14L0 -2L18 -14L8 38", AMBER), gloss("M-40 -30Q-38 -54 -18 -62")]


def globe():
    return [disc(0, 0, 76, RARE), path("M-56 -50Q-20 -70 -10 -44Q-4 -24 -28 -16Q-34 0 -12 8Q6 28 -24 58Q-42 36 -42 14"
                                       "Q-76 -6 -56 -50ZM30 -44Q54 -54 68 -30Q84 10 56 46Q36 42 38 16Q12 8 20 -14Z",
                                       MONEY, 4)]


OBJECTS = {
    "megaphone": megaphone(),
    "yard_sign": [mirrored(bar("M38 20V70", WOOD, 8)), box(-76, -70, 152, 102, WHITE),
                  rect(-64, -58, 128, 52, RARE, 4, 0), [star(x, -31, 17, WHITE, False) for x in (-40, 0, 40)],
                  line("M-56 13H56", RED, 13),
                  shape("M-74 80L-62 56L-46 68L-28 54L0 70L26 54L46 68L62 56L74 80Z", MONEY)],
    "pie": pie(),
    "cake": cake(),
    "baby": [mirrored(disc(66, 10, 14, SKIN)), oval(0, 8, 66, 64, SKIN), bar("M0 -52C-26 -70 0 -90 14 -72", WOOD, 5),
             mirrored(dot(25, -4, 8), dot(42, 22, 11, PINK)), oval(0, 34, 23, 16, SKY), ring(0, 50, 13, GOLD, 5)],
    "handshake": handshake(),
    "glove": glove(),
    "t_shirts": [put(t_shirt(), -18, -10, 0.78), put(t_shirt(), 20, 12, 0.78)],
    "plate": plate(person()),
    "membership_card": membership_card(),
    "folding_chair": folding_chair(),
    "mountain": mountain(),
    "calculator": calculator(),
    "bus": [shape("M-82 -38Q-82 -52 -68 -52H56Q76 -52 84 4V46H-82Z", WHITE), rect(-82, 4, 166, 22, RED, 0, 5),
            [rect(x, -38, 30, 30, SKY, 5, 4) for x in (-70, -34, 2)], path("M38 -38H60L70 -8H38Z", SKY, 4),
            star(0, 16, 20, GOLD), wheel(-46, 48, 20), wheel(48, 48, 20)],
    "balloon": [put(balloon(RARE), -32, -2, 0.85, -18), put(balloon(GOLD), 34, -2, 0.85, 18), put(balloon(RED), 0, -2)],
    "microphone": microphone(),
    "tie": [shape("M-13 -40L-36 44L0 84L36 44L13 -40Z", RED), line("M-17 2L13 -18M-26 38L21 8M-10 60L27 36", CREAM, 7),
            shape("M-24 -70H24L14 -36H-14Z", RED), mirrored(shape("M0 -68L44 -82L58 -58L32 -36Z", WHITE))],
    "clipboard": clipboard(),
    "phone": [shape("M-36 -20H36L72 52Q74 70 58 70H-58Q-74 70 -72 52Z", RED), disc(0, 26, 31, CREAM),
              put(around(dot(0, -18, 5), 7), 0, 26),
              shape("M-80 -16C-90 -84 90 -84 80 -16H40L34 -36H-34L-40 -16Z", RED),
              gloss("M-58 -42Q-42 -54 -18 -54", 6)],
    "television": television(put(person(), 0, 2, 0.52)),
    "tractor": [bar("M52 -8V-48", STEEL, 8), box(-58, -62, 66, 80, SKY, 4), box(-68, -72, 86, 16, RED),
                shape("M-62 -12H68Q80 -12 80 2V42H-62Z", RED), line("M52 2V16M66 2V16", INK, 5),
                wheel(-38, 36, 43, GOLD), wheel(54, 52, 26, GOLD)],
    "coffee": mug(),
    "podium": [line("M14 -32Q14 -60 -10 -66", GREY), oval(-18, -68, 15, 11, STEEL),
               shape("M-50 -16H50L38 66H-38Z", WOOD), box(-68, -36, 136, 26, light(WOOD)), box(-54, 62, 108, 18, BARK),
               disc(0, 26, 25, RARE), star(0, 27, 16, WHITE, False)],
    "flag": flag(EPIC, tick(WHITE, 12, -18)),
    "button": [disc(0, 0, 76, CITY), disc(0, 0, 58, CREAM), tick(COUNTRY, 0, 0, 1.4),
               gloss("M-62 -24A67 67 0 0 1 -30 -60", 5)],
    "newspaper": newspaper(),
    "envelope": envelope(),
    "ballot": tilt(ballot(), 8),
    "briefcase": briefcase(),
    "gavel": gavel(),
    "chart": chart(),
    "bulb": bulb(),
    "globe": globe(),
    "capitol": capitol(),
    "top_hat": top_hat(),
    "key": key(),
    "piggy_bank": piggy(),
    "money_bag": sack(),
    "book": book(RED, star(0, 0, 70, GOLD)),
    "scroll": scroll([line("M-34 -32H34M-34 -10H34M-34 12H-4", GREY, 7), disc(24, 26, 16, RED)]),
    "camera": [box(-34, -64, 68, 36, STEEL), box(-78, -42, 156, 108, CITY, 16), disc(0, 12, 42, STEEL),
               disc(0, 12, 26, RARE), dot(-8, 4, 7, WHITE), dot(58, -22, 8, GOLD), sparkle(-58, -56, 26, GOLD)],
    "radio": [bar("M-50 -34L40 -74", STEEL, 5), box(-78, -34, 156, 104, WOOD, 18), disc(-32, 18, 33, SAND),
              line("M-50 5H-14M-54 18H-10M-50 31H-14", BARK, 5), rect(14, -16, 50, 26, CREAM, 5, 4),
              line("M32 -12V6", RED, 5), disc(25, 40, 10, GOLD), disc(54, 40, 10, GOLD)],
    "laptop": [box(-66, -62, 132, 100, STEEL, 10), rect(-54, -50, 108, 76, SKY, 4, 4), put(heart(), 0, -14, 0.4),
               shape("M-66 38H66L84 60Q84 68 74 68H-74Q-84 68 -84 60Z", STEEL), line("M-18 54H18", IRON)],
    "smartphone": tilt([box(-46, -80, 92, 160, IRON, 16), rect(-35, -62, 70, 116, SKY, 5, 4), dot(0, 67, 6, STEEL),
                        rect(-27, -50, 44, 24, WHITE, 8, 0), put(heart(), 0, 12, 0.36)], 12),
    "hot_dog": tilt([box(-70, -38, 140, 44, "#f2b25c", 22), bar("M-72 -2Q0 6 72 -2", RED, 24),
                     line("M-54 -4Q-42 -14 -30 -3T-6 -3T18 -3T42 -3L54 -6", GOLD),
                     box(-70, 10, 140, 36, "#f2b25c", 18)],
                    -25),
    "donut": [disc(0, 0, 76, "#f2b25c"), path(
        "M-62 0C-70 -84 70 -84 62 0Q68 30 42 36Q34 62 8 52Q-16 68 -32 44Q-66 40 -62 0Z", PINK, 4),
        circle(0, -4, 20, BARK),
        line("M-42 -18L-36 -28M22 -42L32 -36M-6 36H6", WHITE), line("M-16 -44L-6 -48M42 2L38 14M-42 14L-34 22", GOLD)],
    "corn": tilt([oval(0, -18, 32, 68, GOLD), line("M-11 -76V30M11 -76V30M-24 -52H24M-28 -30H28M-28 -8H28", AMBER, 4),
                  mirrored(shape("M-4 84Q54 70 56 -20Q4 6 -4 84Z", MONEY))], 24),
    "dog": [oval(0, 4, 58, 64, "#f2b25c"), mirrored(shape("M30 -54Q86 -62 82 14Q66 40 50 4Z", WOOD), dot(23, -12, 7)),
            box(-12, 44, 24, 34, PINK, 12), mirrored(oval(16, 34, 22, 19, CREAM)), ellipse(0, 18, 14, 10, INK, 0)],
    "scissors": [bar("M-80 -22H80", RED, 18), mirrored(shape("M-24 34L44 -80Q48 -30 -6 40Z", STEEL),
                                                        ring(-32, 54, 19, GOLD, 9)), dot(0, 8, 6)],
    "magnifier": [bar("M24 24L66 66", WOOD, 19), disc(-18, -18, 60, GOLD), disc(-18, -18, 44, SKY),
                  gloss("M-48 -20A30 30 0 0 1 -22 -48")],
    "speech_bubble": [shape(
        "M-48 -66H48Q78 -66 78 -36V8Q78 38 48 38H-2L-46 74L-38 38Q-78 40 -78 8V-36Q-78 -66 -48 -66Z",
                            WHITE), dot(-38, -14, 12, CITY), dot(0, -14, 12, GOLD), dot(38, -14, 12, COUNTRY)],
    "thumbs_up": [shape("M-40 -4Q-10 -30 -8 -72Q28 -84 22 -22H58Q82 -14 68 6Q78 22 62 32Q70 48 54 54Q56 72 34 72H-10"
                        "L-40 60Z", SKIN), line("M68 6H42M62 32H40M54 54H36", INK, 5), box(-76, -12, 40, 86, RARE)],
    "calendar": [box(-70, -62, 140, 138, WHITE, 14), shape("M-70 -22V-48Q-70 -62 -56 -62H56Q70 -62 70 -48V-22Z", RED),
                 mirrored(bar("M36 -76V-50", STEEL, 8)), star(0, 29, 37, GOLD)],
    "target": [disc(0, 4, 74, RED), dot(0, 4, 52, WHITE), dot(0, 4, 34, RED), dot(0, 4, 15, WHITE),
               bar("M0 4L56 -52", WOOD, 6), shape("M42 -38V-62L62 -82L66 -62L86 -58L66 -38Z", GOLD)],
    "stamp": [shape("M-16 16L-12 -24C-56 -96 56 -96 12 -24L16 16Z", WOOD), box(-58, 46, 116, 26, RED, 5),
              box(-66, 12, 132, 38, light(WOOD), 10), gloss("M-12 -54Q-12 -64 -2 -66", 5)],
    "sunglasses": [bar("M-82 -22H82", GOLD, 8), mirrored(shape("M10 -24H76C82 56 4 52 10 -24Z", EPIC),
                                                         gloss("M28 10L48 -10M44 14L60 -2", 5)), sparkle(62, -50, 24)],
    "plane": tilt([mirrored(shape("M10 -26L84 22V40L10 18Z", RARE), shape("M6 52L38 72V84L0 76Z", RED)),
                   shape("M0 -90C30 -76 20 30 8 76H-8C-20 30 -30 -76 0 -90Z", WHITE),
                   line("M-7 -58Q0 -66 7 -58", RARE)], 45),
    "cowboy_hat": [shape("M-46 24L-36 -48Q-22 -64 0 -48Q22 -64 36 -48L46 24Z", WOOD), path("M-43 0H43L47 26H-47Z", RED),
                   shape("M-84 -4Q-56 28 0 22Q56 28 84 -4C92 74 -92 74 -84 -4Z", light(WOOD))],
    "hard_hat": [shape("M-66 34C-72 -76 72 -76 66 34Z", GOLD), box(-15, -58, 30, 70, GOLD),
                 box(-82, 28, 164, 24, GOLD, 12),
                 gloss("M-50 4Q-48 -18 -32 -30")],
    "rocket": rocket(),
    "crowd": [put(person(CITY, GOLD), -44, -14, 0.62), put(person(COUNTRY, STEEL), 44, -14, 0.62),
              put(person(), 0, 22, 0.74)],
    "stopwatch": [box(-18, -86, 36, 30, STEEL), put(box(-10, -10, 20, 24, STEEL, 4), 52, -46, 1, 42),
                  put(clock(RED), 0, 14, 0.9)],
    "shield": [shield(RARE), star(0, -2, 42, WHITE)],
}


def main():
    write("objects", {f"object_{name}": parts for name, parts in OBJECTS.items()})


if __name__ == "__main__":
    main()
