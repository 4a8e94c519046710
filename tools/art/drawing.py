"""Outlined shapes as SVG text, kept within the SVG Tiny subset that the game can draw."""

from pathlib import Path

from palette import INK

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "sprites"
OUTLINE = 6


def _number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def element(tag, **attributes):
    given = ((name.replace("_", "-"), value) for name, value in attributes.items() if value is not None)
    return f"<{tag} " + " ".join(f'{name}="{_number(value)}"' for name, value in given) + "/>"


def _shape(tag, fill, outline, opacity, **geometry):
    stroke = {"stroke": "none"} if not outline else {} if outline == OUTLINE else {"stroke_width": outline}
    return element(tag, **geometry, fill=fill, **stroke, opacity=opacity)


def rect(x, y, width, height, fill, radius=0, outline=OUTLINE, opacity=None):
    return _shape("rect", fill, outline, opacity, x=x, y=y, width=width, height=height, rx=radius or None)


def circle(x, y, radius, fill, outline=OUTLINE, opacity=None):
    return _shape("circle", fill, outline, opacity, cx=x, cy=y, r=radius)


def ellipse(x, y, radius_x, radius_y, fill, outline=OUTLINE, opacity=None):
    return _shape("ellipse", fill, outline, opacity, cx=x, cy=y, rx=radius_x, ry=radius_y)


def path(data, fill, outline=OUTLINE, opacity=None):
    return _shape("path", fill, outline, opacity, d=data)


def polygon(points, fill, outline=OUTLINE, opacity=None):
    return _shape("polygon", fill, outline, opacity, points=" ".join(f"{_number(x)},{_number(y)}" for x, y in points))


def line(data, colour=INK, width=OUTLINE, opacity=None):
    return element("path", d=data, fill="none", stroke=colour, stroke_width=width, opacity=opacity)


def flatten(parts):
    """Joins shapes given as text or as nested lists of text."""
    return parts if isinstance(parts, str) else "".join(flatten(part) for part in parts if part)


def place(parts, x=0, y=0, scale=1, angle=0, flip=False):
    transform = f"translate({_number(x)} {_number(y)})"
    if angle:
        transform += f" rotate({_number(angle)})"
    if scale != 1 or flip:
        transform += f" scale({_number(-scale if flip else scale)} {_number(scale)})"
    return f'<g transform="{transform}">{flatten(parts)}</g>'


def save(family, name, width, height, parts):
    file = SPRITES / family / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">'
        f'<g stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round">'
        f"{flatten(parts)}</g></svg>\n")
