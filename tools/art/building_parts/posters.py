"""The sign that hangs in front of a floor for sale."""

from drawing import circle, rect
from palette import CREAM, GOLD, GREY, INK, MONEY, WHITE, mix, shade

SIZE = (660, 250)


def poster(affordable):
    frame = GOLD if affordable else GREY
    return [
        rect(10, 14, 646, 234, INK, 26, outline=0, opacity=0.3),
        rect(4, 4, 646, 234, frame, 26),
        rect(20, 20, 614, 202, CREAM if affordable else mix(WHITE, GREY, 0.25), 14, outline=4),
        rect(212, 96, 408, 74, shade(MONEY) if affordable else WHITE, 37, outline=4),
        [circle(x, 14, 9, shade(frame), outline=4) for x in (70, 584)],
    ]
