"""The furniture of the candidate's sceneries. Things that stand have their base at the origin."""

from random import Random

from drawing import circle, ellipse, line, path, place, polygon, rect
from figure_shapes import mirrored, puffs, star, tube
from palette import CITY, COUNTRY, CREAM, GOLD, INK, MONEY, PINK, RED, SKY, SLATE, WHITE, WOOD, light, mix, shade

SIZE = 1920
MIDDLE = SIZE // 2
GROUND = 1400
FESTIVE = (CITY, GOLD, COUNTRY, CREAM)
LEAF = "#4fb860"


def wash(name, top, bottom, upper, lower):
    stops = f'<stop offset="0" stop-color="{upper}"/><stop offset="1" stop-color="{lower}"/>'
    return [f'<defs><linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient></defs>',
            rect(0, top, SIZE, bottom - top, f"url(#{name})", outline=0)]


def both_sides(parts):
    """Repeats parts drawn right of the middle, which is their x = 0, on the left."""
    return place(mirrored(parts), MIDDLE)


def rays(y, colour, opacity):
    wedge = polygon([(0, 0), (-190, -1700), (190, -1700)], colour, 0, opacity)
    return [place(wedge, MIDDLE, y, angle=i * 360 / 14) for i in range(14)]


def clouds(*spots, colour=WHITE):
    cloud = [puffs([(-90, -40, 40), (-30, -72, 62), (50, -56, 50), (104, -32, 32)], colour, 0),
             rect(-90, -40, 194, 40, colour, outline=0)]
    return [place(cloud, *spot) for spot in spots]


def stars(bottom, count):
    chance = Random(bottom)
    return [star(chance.randrange(SIZE), chance.randrange(bottom), chance.choice((5, 6, 8, 14)), CREAM, 0, 0.8)
            for _ in range(count)]


def confetti(bottom, count):
    chance = Random(count)
    return [place(rect(-11, -6, 22, 12, FESTIVE[i % 4], 3, 0), chance.randrange(SIZE), chance.randrange(bottom),
                  angle=chance.randrange(180)) for i in range(count)]


def hills(y, rise, colour):
    return path(f"M0,{y}Q300,{y - rise * 2} 720,{y}T1300,{y - rise // 2}T1920,{y - rise}V{SIZE}H0Z", colour, 0)


def skyline(base, colour, tallest):
    chance, parts = Random(tallest), []
    for x in range(-30, SIZE, 140):
        height = int(chance.uniform(0.55, 1) * tallest * (0.5 + abs(x + 65 - MIDDLE) / SIZE))
        parts.append(rect(x, base - height, 130, height, colour, 6, 0))
        parts += [rect(x + column, y, 22, 30, light(colour), 3, 0) for y in range(base - height + 30, base - 40, 60)
                  for column in (26, 80) if chance.random() < 0.7]
    return parts


def ground(y, colour):
    return [wash("ground", y, SIZE, light(colour), mix(colour, INK, 0.12)), line(f"M0,{y}H{SIZE}")]


def tufts(top, colour):
    chance = Random(top)
    spots = [(chance.randrange(SIZE), chance.randrange(top, SIZE)) for _ in range(46)]
    return [[line(f"M{x - 16},{y - 16}l10,16l6,-24l6,24l10,-16", shade(colour), 5),
             [circle(x, y - 30, 12, (WHITE, PINK)[i % 2], 0), circle(x, y - 30, 5, GOLD, 0)] if i % 3 == 0 else ""]
            for i, (x, y) in enumerate(spots)]


def paving(top, colour):
    return [line("".join(f"M{MIDDLE + i * 150},{top + 4}L{MIDDLE + i * 330},{SIZE}" for i in range(-6, 7)), colour, 4),
            line("".join(f"M0,{top + y}H{SIZE}" for y in (70, 170, 310, 490)), colour, 4)]


def tree(colour=LEAF):
    return [path("M-44,0Q-22,-120 -30,-300H30Q22,-120 44,0Z", WOOD),
            puffs([(-110, -330, 92), (110, -330, 92), (0, -320, 100), (-70, -450, 100), (70, -460, 104)],
                  shade(colour)),
            puffs([(-96, -356, 70), (116, -350, 72), (0, -370, 90), (-62, -458, 86), (74, -466, 92)], colour, 0),
            line("M70,-526q46,8 60,50M-90,-500q14,-18 34,-20", light(colour), 12)]


def bush():
    return [puffs([(-66, -42, 44), (0, -66, 64), (68, -42, 44)], LEAF), line("M8,-108q26,4 34,26", light(LEAF), 9),
            [circle(x, y, 9, PINK, 0) for x, y in ((-60, -50), (-8, -70), (52, -40))]]


def window(x, y, width, height, glass=SKY):
    return [rect(x, y, width, height, glass, 8, 5),
            line(f"M{x + width / 2},{y}v{height}M{x},{y + height / 2}h{width}", width=4)]


def house(colour, roof):
    return [rect(80, -560, 60, 140, shade(roof)), rect(-200, -360, 400, 360, colour),
            [line(f"M-194,{y}H194", shade(colour), 3, 0.5) for y in range(-320, 0, 40)],
            path("M-246,-340L0,-570L246,-340Z", roof), circle(0, -420, 36, CREAM),
            window(-150, -290, 100, 110), window(50, -290, 100, 110)]


def shop(colour, awning, height):
    scallops = [path(f"M{x},-240h55v56q-27,36 -55,0Z", CREAM if i % 2 else awning, 5)
                for i, x in enumerate(range(-165, 165, 55))]
    return [rect(-160, -height, 320, height, colour), rect(-176, -height - 24, 352, 40, light(colour), 8),
            [window(x, y, 76, 96) for x in (-112, 36) for y in range(-height + 60, -340, 140)],
            rect(-130, -170, 160, 120, SKY, 8), line("M-100,-80l50,-60", WHITE, 10, 0.6),
            rect(56, -170, 80, 170, shade(awning), 8), scallops]


def bunting(y, sag):
    flags = [place(path("M-32,0H32L0,76Z", FESTIVE[i % 4], 5), SIZE * t, y + 4 * sag * t * (1 - t),
                   angle=(0.5 - t) * sag * 0.23) for i, t in enumerate(step / 22 for step in range(23))]
    return [line(f"M0,{y}Q{MIDDLE},{y + sag * 2} {SIZE},{y}", width=5), flags]


def balloons():
    bunch = ((-56, -300, CITY), (54, -320, COUNTRY), (0, -400, GOLD))
    return [[line(f"M0,0Q0,-140 {x},{y + 50}", width=3) for x, y, _ in bunch],
            [[ellipse(x, y, 48, 58, colour), line(f"M{x + 10},{y - 38}q16,6 20,26", WHITE, 8, 0.6)]
             for x, y, colour in bunch], rect(-16, -20, 32, 22, SLATE, 6)]


def yard_sign(colour):
    return [rect(-8, -110, 16, 110, WOOD, 3), rect(-80, -200, 160, 110, colour, 12),
            line("M-36,-146l26,26l48,-54", WHITE, 18)]


def flag(colour):
    return [tube("M0,0V-560", CREAM, 10), circle(0, -574, 17, GOLD),
            path("M8,-546Q60,-576 110,-546T210,-546V-416Q160,-386 110,-416T8,-416Z", colour),
            star(104, -482, 40, WHITE, 0)]


def lamp():
    return [tube("M0,0V-380", SLATE, 14), rect(-28, -50, 56, 50, SLATE, 10),
            path("M-26,-380L-42,-460H42L26,-380Z", "#ffe99a"), path("M-54,-460L0,-504L54,-460Z", SLATE)]


def swag(x, y):
    return [path(f"M{x - r},{y}a{r},{r} 0 0 0 {2 * r},0Z", colour, 5) for r, colour in
            ((74, CITY), (50, CREAM), (28, COUNTRY))]


def portico(half, top, base, wall, count):
    step = (2 * half - 100) / (count - 1)
    columns = [[rect(x - 24, top, 48, base - top, WHITE, 0, 5), line(f"M{x - 10},{top + 30}V{base - 30}", wall, 8),
                rect(x - 34, top, 68, 22, WHITE, 5, 5), rect(x - 34, base - 22, 68, 22, WHITE, 5, 5)]
               for x in (50 - half + i * step for i in range(count))]
    return [rect(-half + 20, top, 2 * half - 40, base - top, mix(wall, SLATE, 0.22)), columns,
            rect(-half, top - 40, 2 * half, 40, wall),
            path(f"M{-half - 24},{top - 40}L0,{top - 170}L{half + 24},{top - 40}Z", WHITE)]


def steps(top, count, half, colour):
    return [[rect(MIDDLE - half - i * 50, top + i * 40, 2 * half + i * 100, 40, colour, 4, 5),
             line(f"M{MIDDLE - half - i * 50 + 8},{top + i * 40 + 31}h{2 * half + i * 100 - 16}", shade(colour), 9,
                  0.3)]
            for i in range(count)]


def platform(half, colour, top_colour, draped=True):
    """The candidate's feet stand in the middle of its top."""
    front = GROUND + 34
    drapes = [swag(x, front + 4) for x in range(80 - half, half, 160)] if draped else ""
    return place([ellipse(0, front + 112, half + 70, 34, INK, 0, 0.16), rect(-half, front, 2 * half, 110, colour, 6),
                  path(f"M{40 - half},{GROUND - 44}H{half - 40}L{half},{front}H{-half}Z", top_colour), drapes], MIDDLE)


def firework(x, y, radius, colour):
    spark = [line(f"M0,{radius * 0.35}V{radius * 0.8}", colour, 9), circle(0, radius, 8, light(colour), 0)]
    return [place(spark, x, y, angle=angle) for angle in range(0, 360, 30)]


def globe(x, y, radius):
    land = [path("M-70,-56Q-40,-84 -8,-78Q10,-56 -16,-42Q-6,-14 -34,-6Q-66,-16 -70,-56Z", MONEY, 0),
            path("M-30,8Q6,4 8,32Q-6,74 -24,78Q-24,44 -38,30Z", MONEY, 0),
            path("M30,-60Q74,-56 88,-12Q80,44 54,52Q50,10 26,-2Q14,-30 30,-60Z", MONEY, 0)]
    return [circle(x, y, radius * 1.16, SKY, 0, 0.16), circle(x, y, radius, "#4aa8ee"), place(land, x, y, radius / 100)]


def palm():
    frond = path("M0,0Q100,-110 230,10Q120,-20 0,0Z", LEAF)
    crown = [mirrored([place(frond, angle=angle) for angle in (-50, -8, 32)]),
             mirrored(circle(22, 18, 24, shade(WOOD)))]
    return [path("M-34,0Q-30,-320 40,-560L76,-550Q24,-300 38,0Z", WOOD), place(crown, 56, -560)]


def barrel():
    return [path("M-56,0Q-84,-80 -56,-160H56Q84,-80 56,0Z", WOOD), line("M-22,-156V-4M22,-156V-4", shade(WOOD), 4),
            [rect(-70, y, 140, 16, SLATE, 6, 4) for y in (-128, -48)]]


def rocket():
    return [mirrored(path("M56,-200Q140,-130 126,0L50,-70Z", RED)),
            path("M-56,-60C-110,-280 -70,-450 0,-540C70,-450 110,-280 56,-60Z", WHITE),
            path("M-56,-430Q-34,-496 0,-540Q34,-496 56,-430Z", RED), circle(0, -320, 42, CITY),
            circle(0, -320, 27, SKY)]
