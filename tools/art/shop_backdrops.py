"""The sunbursts behind the shop's goods, the web portal's coin, and the ribbon of the event sales' row."""

import math

from drawing import circle, line, polygon, rect, save
from palette import CITY, COUNTRY, EPIC, GOLD, MONEY, PINK, RARE, WHITE, mix

COLOURS = {"gold": GOLD, "green": MONEY, "blue": RARE, "purple": EPIC, "teal": CITY, "orange": COUNTRY, "pink": PINK}
RAYS = 16


def sunburst(width, height, x, ground, light):
    def rim(step):
        angle = step * math.pi / RAYS
        return round(x + width * math.cos(angle)), round(height / 2 + width * math.sin(angle))

    rays = [polygon([(x, height / 2), rim(2 * ray), rim(2 * ray + 1)], light, outline=0) for ray in range(RAYS)]
    glow = [circle(x, height / 2, height * size, WHITE, outline=0, opacity=0.16) for size in (0.46, 0.33)]
    return [rect(0, 0, width, height, ground, outline=0), rays, glow]


def main():
    for name, colour in COLOURS.items():
        save("shop", f"backdrop_{name}", 320, 240, sunburst(320, 240, 160, mix(colour, WHITE, 0.3), mix(colour, WHITE, 0.48)))
        save("shop", f"banner_{name}", 1024, 380, sunburst(1024, 380, 250, colour, mix(colour, WHITE, 0.2)))
    save("shop", "panel_gold_header", 320, 24, [rect(0, 0, 320, 24, GOLD, outline=0)])
    save("shop", "zelt_single", 192, 192, [circle(96, 96, 84, CITY), circle(96, 96, 64, mix(CITY, WHITE, 0.3), outline=0),
                                           line("M68 64H124L68 128H124", WHITE, 16)])


if __name__ == "__main__":
    main()
