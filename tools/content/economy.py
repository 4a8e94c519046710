"""Turns a list of floors and a few growth rates into a world's investments, upgrades, texts and view templates.

A floors file has one paragraph for each floor, from the street up:

    investment | alignment | name | its line
    influencer | walkers
    upgrade title | its line
    ...

Floors of different alignments stand side by side: the first City floor and the first Country floor cost the same.
"""

import math
import re
from dataclasses import dataclass, field
from pathlib import Path

from tables import update_sprites, update_texts, write_config, write_file

HERE = Path(__file__).resolve().parent
STAT_DENOMINATOR = 436900
ROOM_STAGES = 8


@dataclass
class Floor:
    name: str
    alignment: str
    title: str
    line: str
    influencer: str
    walkers: list
    upgrades: list
    # 0 is the ground floor.
    height: int = 0


@dataclass
class Upgrade:
    title: str
    line: str
    cost: float
    effect: str
    options: dict
    icon: str
    subicon: str = ""
    prereqs: list = None
    currency: str = "Points"
    flags: dict = field(default_factory=dict)
    name: str = ""


@dataclass
class World:
    # Appended to the names of the configuration files; empty for the main game.
    suffix: str
    floors_file: str
    # Which roof, street and backdrop the building has.
    scenery: str
    # Where its investments and upgrades go, below config/.
    folder: str = ""
    # The ground floor's first unit; each floor up costs cost_step times more, and the step itself grows.
    first_cost: float = 5
    cost_step: float = 12
    cost_step_growth: float = 1.4
    # What that first unit earns in a second. A floor that costs x times more earns x ** income_exponent times more.
    first_income: float = 2
    income_exponent: float = 0.48
    cycle_seconds: tuple = (1, 3, 6, 10, 15, 24, 40, 60, 120, 240)
    # Units needed, percent more income, percent change of the cycle.
    ranks: tuple = ((25, 0, -50), (50, 0, -50), (75, 100, 0), (100, 0, -50), (150, 100, 0), (200, 0, -50),
                    (300, 100, 0), (400, 200, 0))
    # Units at which each of a floor's walkers turns up.
    walkers_at: tuple = (0, 25, 100)
    # The ground floor's influencer is free; the others cost this many first units.
    influencer_units: float = 20
    # A floor's upgrades run from this many first units up to last_upgrade_cost, evenly in orders of magnitude.
    first_upgrade_units: float = 400
    last_upgrade_cost: float = 1e41
    # What one upgrade multiplies income by, on the ground floor and on the top one: low floors have more to catch up.
    upgrade_factors: tuple = (3, 2)
    # An upgrade is offered once the run has earned this share of its price.
    offered_at: float = 0.002
    follower_percent: float = 2
    max_units: int = 3000
    buy_all_prereqs: list = field(default_factory=list)
    # Those that belong to no floor.
    other_upgrades: list = field(default_factory=list)


def amount(value):
    """Decimal text, rounded to two significant digits."""
    mantissa, exponent = f"{value:.1e}".split("e")
    return str(int(mantissa.replace(".", "")) * 10 ** int(exponent) // 10) if value >= 10 else str(round(value))


def stat_reached(stat, value, window="saved_all"):
    return {"type": "statValue", "statType": window, "statName": stat, "bigInt": amount(value)}


def owns(floor, units):
    return {"type": "investmentAmount", "investment": floor.name, "int": units}


def spread(first, last, count):
    """Evenly in orders of magnitude."""
    return [first * (last / first) ** (index / max(1, count - 1)) for index in range(count)]


def cells(line):
    return [cell.strip() for cell in line.split("|")]


def read_floors(file):
    floors = []
    for paragraph in (HERE / file).read_text().strip().split("\n\n"):
        (name, alignment, title, line), (influencer, walkers), *upgrades = map(cells, paragraph.splitlines())
        below = sum(floor.alignment in ("neutral", alignment) for floor in floors)
        floors.append(Floor(name, alignment, title, line, influencer, walkers.split(), upgrades, below))
    return floors


def read_cast():
    """Names and lines by id, less the note that says whose floor it is."""
    rows = [cells(line) for line in (HERE.parent / "art" / "cast.txt").read_text().splitlines() if line.count("|") >= 3]
    return {row[0]: (row[1], re.sub(r"^investment_\w+\. ", "", row[2])) for row in rows}


def unit_cost(world, floor):
    return world.first_cost * math.prod(world.cost_step * world.cost_step_growth ** step for step in range(floor.height))


def rank_record(floor, position, rank):
    units, bonus, time = rank
    gilded = position == ROOM_STAGES - 1
    return {"requiredAmount": units, "bonusPercent": bonus, "timePercent": time,
            "background_sprite": f"room_{floor.name}_{min(position, ROOM_STAGES - 1)}",
            "background_images": [{"template_name": "FloorSparkles", "layer": 0}] if gilded else []}


def investment_record(world, floor):
    cost, seconds = unit_cost(world, floor), world.cycle_seconds[floor.height]
    walkers = [{"template_name": f"{walker}_template", "prereqs": [owns(floor, units)] if units else []}
               for walker, units in zip(floor.walkers, world.walkers_at)]
    hired = [{"type": "hasUpgrade", "string": floor.influencer}]
    return {
        "name": floor.name,
        "alignment": floor.alignment,
        "prereqs": [] if floor.alignment == "neutral" else [{"type": "hasAlignment", "string": floor.alignment}],
        "cost": amount(cost),
        "bonus": amount(seconds * world.first_income * (cost / world.first_cost) ** world.income_exponent),
        "time": seconds,
        "upgradeNameToAutocollect": [floor.influencer],
        "investment_characters": walkers + [{"template_name": f"{floor.influencer}_template", "prereqs": hired}],
        "ranks": [rank_record(floor, position, rank) for position, rank in enumerate(world.ranks)],
    }


def influencer_upgrade(world, floor, cast):
    cost = unit_cost(world, floor) * world.influencer_units if floor.height else 0
    return Upgrade(*cast[floor.influencer], cost, "Influencer", {}, f"portrait_{floor.influencer}",
                   prereqs=[owns(floor, 1)], flags={"type": "InfluencerGridItem"}, name=floor.influencer)


def floor_upgrades(world, floor, top):
    lowest, highest = world.upgrade_factors
    percent = 100 * (round(lowest + (highest - lowest) * floor.height / top) - 1)
    # The floors' last upgrades are staggered, so that they do not all come on one day.
    last_cost = world.last_upgrade_cost / 2.5 ** (top - floor.height)
    costs = spread(unit_cost(world, floor) * world.first_upgrade_units, last_cost, len(floor.upgrades))
    for tier, ((title, line), cost) in enumerate(zip(floor.upgrades, costs)):
        effect, options, subicon = "MultiplyInvestmentBonus", {"percent": percent}, "icon_arrow_up"
        if tier % 3 == 2:
            effect, options, subicon = "InvestmentFocus", {"bonusPercent": percent, "costPercent": -50}, "icon_star"
        yield Upgrade(title, line, cost, effect, {"investment": floor.name, **options}, f"{floor.name}_icon", subicon,
                      [owns(floor, 1), within_sight(world, cost)], name=f"{floor.name}_upgrade_{tier + 1}")


def within_sight(world, cost):
    return stat_reached("resource_Points", cost * world.offered_at, "saved_game")


def upgrade_record(world, upgrade):
    prereqs = [within_sight(world, upgrade.cost)] if upgrade.prereqs is None else upgrade.prereqs
    return {"name": upgrade.name, "cost": {upgrade.currency: amount(upgrade.cost)}, **upgrade.flags, "prereqs": prereqs,
            "effectType": upgrade.effect, "effectOptions": upgrade.options}


def write_investments(world, floors):
    write_config(world.folder + "investments" + world.suffix, {
        "baseInvestmentBonusFromPrestigePercent": str(round(STAT_DENOMINATOR * world.follower_percent / 100)),
        # The coefficient table is built for this rate.
        "investmentCostMultiplier": 1.15,
        "maxInvestmentAmount": world.max_units,
        "investmentBackgroundSuffix": world.scenery,
        "investments": [investment_record(world, floor) for floor in reversed(floors)],
    })
    update_texts({f"{floor.name}_name": floor.title for floor in floors})
    update_texts({f"{floor.name}_line": floor.line for floor in floors})


def write_upgrades(world, floors):
    cast, top = read_cast(), max(floor.height for floor in floors)
    lists = {
        "influencers": [influencer_upgrade(world, floor, cast) for floor in floors],
        "floor_upgrades": [upgrade for floor in floors for upgrade in floor_upgrades(world, floor, top)],
        "campaign_upgrades": world.other_upgrades,
    }
    for name, upgrades in lists.items():
        write_config(f"upgrades/{name}{world.suffix}", [upgrade_record(world, upgrade) for upgrade in upgrades])
    write_config(world.folder + "upgrades" + world.suffix,
                 {"buyAllPrereqs": world.buy_all_prereqs, "upgrades": [name + world.suffix for name in lists]})
    describe_upgrades([upgrade for upgrades in lists.values() for upgrade in upgrades])


def describe_upgrades(upgrades):
    texts, sprites = {}, {}
    for upgrade in upgrades:
        texts[f"upgrade_title_{upgrade.name}"] = upgrade.title
        texts[f"upgrade_line_{upgrade.name}"] = upgrade.line
        sprites[f"upgrade_icon_{upgrade.name}"] = upgrade.icon
        if upgrade.subicon:
            sprites[f"upgrade_subicon_{upgrade.name}"] = upgrade.subicon
        if upgrade.effect == "Influencer":
            texts[f"endorsement_name_{upgrade.name}"] = upgrade.title
            sprites[f"item_icon_{upgrade.name}_star"] = upgrade.icon
    update_texts(texts)
    update_sprites(sprites)


def write_templates(floors):
    def write(name, body):
        write_file(f"views/economy/floors/{name}.qml", f'import "../parts"\n\n{body}\n')

    for floor in floors:
        write(f"{floor.name}_evolution", f'FloorScene {{ room: "room_{floor.name}_0" }}')
        write(f"{floor.influencer}_template", f'Walker {{ skin: "{floor.influencer}"; influencer: true }}')
        for walker in floor.walkers:
            write(f"{walker}_template", f'Walker {{ skin: "{walker}" }}')


def write_world(world):
    floors = read_floors(world.floors_file)
    write_investments(world, floors)
    write_upgrades(world, floors)
    write_templates(floors)
