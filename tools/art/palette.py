"""The game's colours. assets/views/kit/Theme.qml holds the same values for the interface."""

INK = "#1b2140"
NAVY = "#232f5b"
SLATE = "#3d4c82"
CREAM = "#fff4dc"
SAND = "#ecd9b0"
WHITE = "#ffffff"
GREY = "#9aa1b5"

CITY = "#14a3a3"
COUNTRY = "#e8702a"
MONEY = "#43b649"
GOLD = "#ffc533"
RED = "#e04848"
PINK = "#f58fb0"
SKY = "#8fd3f4"
WOOD = "#b5763f"

COMMON = "#8fa3b8"
RARE = "#3b8fe8"
EPIC = "#a05be0"
LEGENDARY = "#ff9f1c"


def mix(first, second, amount):
    """The colour that lies `amount` of the way from the first to the second."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def light(colour):
    return mix(colour, WHITE, 0.35)


def shade(colour):
    return mix(colour, INK, 0.25)
