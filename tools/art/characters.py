"""Writes the puppet's rig, skins and part sprites, the portraits, and the cast list in the documentation."""

import json
import shutil
from itertools import groupby

import cast
import figure_bodies as bodies
import figure_heads as heads
import puppet_rig
from drawing import SPRITES, ellipse, flatten, place, save
from palette import INK

DATA = SPRITES.parent / "data" / "puppets"
PAGE = SPRITES.parents[1] / "docs" / "art" / "characters.md"
CAST_HEADING = "## The cast\n"


def part(look, slot, variant=""):
    """What a slot shows, in its bone's space."""
    on_head = {
        "hair_back": lambda: heads.back_hair(look.hair, look.hair_colour),
        "head": lambda: heads.head(look),
        "eyes": lambda: heads.eyes(look, variant),
        "mouth": lambda: heads.mouth(look, variant),
        "hair": lambda: heads.front(look),
    }
    if slot in on_head:
        return place(on_head[slot](), y=puppet_rig.HEAD_CENTRE)
    if slot == "hand":
        return bodies.hand(look, variant)
    return {"body": bodies.body, "leg_left": bodies.leg, "leg_right": bodies.leg, "arm_left": bodies.left_arm,
            "arm_right": bodies.arm}[slot](look)


def figure(look, slots=None, variants=None):
    """The figure at rest, with its feet at the origin."""
    pivots = {"root": (0, 0)}
    for name, parent, x, y in puppet_rig.BONES[1:]:
        pivots[name] = (pivots[parent][0] + x, pivots[parent][1] + y)
    return [place(part(look, slot, (variants or {}).get(slot, "")), *pivots[bone])
            for slot, bone, *_ in puppet_rig.SLOTS if not slots or slot in slots]


def portrait(look):
    tall = look.hat in ("tophat", "chef", "crown", "tricorn", "cowboy", "straw") or look.hair in ("beehive", "mohawk")
    scale, top = (0.62, -600) if tall else (0.68, -574)
    bust = figure(look, [slot for slot, *_ in puppet_rig.SLOTS if slot != "hand" and not slot.startswith("leg")])
    return place(bust, 128, -top * scale, scale)


def write_skins():
    """A drawing that several skins share is saved once, under the name of the first."""
    sprites, skins = {}, {}
    for skin, look in cast.skins().items():
        skins[skin] = {}
        for slot, _, x, y, width, height in puppet_rig.SLOTS:
            for variant in ("", *puppet_rig.VARIANTS.get(slot, ())):
                key = f"{slot}.{variant}" if variant else slot
                drawing = flatten(place(part(look, slot, variant), -x, -y))
                if drawing not in sprites:
                    sprites[drawing] = f"puppet_{skin}_{key.replace('.', '_')}"
                    save("puppets", sprites[drawing], width, height, drawing)
                skins[skin][key] = sprites[drawing]
    (DATA / "puppet_skins.json").write_text(json.dumps(skins, indent=1) + "\n")


def write_rig():
    """One line for each bone, slot and animation."""
    def lines(value):
        if isinstance(value, list):
            return "[\n  " + ",\n  ".join(map(json.dumps, value)) + "\n ]"
        if isinstance(value, dict):
            return "{\n  " + ",\n  ".join(f'"{name}": {json.dumps(item)}' for name, item in value.items()) + "\n }"
        return json.dumps(value)

    fields = ",\n".join(f' "{name}": {lines(value)}' for name, value in puppet_rig.rig().items())
    (DATA / "puppet_rig.json").write_text("{\n" + fields + "\n}\n")


def write_cast_list():
    text = PAGE.read_text().split(CAST_HEADING)[0] + CAST_HEADING
    for group, members in groupby(cast.figures(), lambda member: member.group):
        text += f"\n### {group}\n\n| Id | Name | Blurb |\n|---|---|---|\n"
        text += "".join(f"| `{member.id}` | {member.name} | {member.blurb} |\n" for member in members)
    PAGE.write_text(text)


if __name__ == "__main__":
    for family in ("puppets", "portraits"):
        shutil.rmtree(SPRITES / family, ignore_errors=True)
    DATA.mkdir(parents=True, exist_ok=True)
    write_rig()
    write_skins()
    save("puppets", "figure_shadow", 240, 48, ellipse(120, 24, 118, 22, INK, 0, 0.22))
    for member in cast.figures():
        save("portraits", f"portrait_{member.id}", 256, 256, portrait(member.look))
    write_cast_list()
