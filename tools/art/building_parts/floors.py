"""What each investment's room is made of."""

from dataclasses import dataclass
from typing import Callable

from palette import CITY, COUNTRY, EPIC, MONEY, PINK, RARE, RED

from . import emblems as e
from . import event_machines as v
from . import machines as m
from . import props as p
from . import walls as w
from .shapes import SEA


@dataclass(frozen=True)
class Floor:
    emblem: Callable
    machine: Callable
    wall: Callable
    colour: str
    accent: str
    window: Callable
    lamp: Callable
    # In order of arrival, the first being in the bare room: three low, two wall, one tall and one ceiling prop.
    props: tuple


FLOORS = {
    "default": (
        Floor(e.cupcake, m.cake_stall, w.stripes, "#ffdfb8", PINK, w.curtained, p.pendant,
              (p.sacks, p.wares, p.shelf, p.rack, p.bunting, p.till, p.rosettes)),
        Floor(e.yard_sign, m.sign_press, w.planks, "#e9cd98", RARE, w.blinded, p.pendant,
              (p.crates, p.cart, p.tools, p.standard, p.wares, p.poster, p.bunting)),
        Floor(e.telephone, m.switchboard, w.dots, "#b4dfb0", RED, w.blinded, p.pendant,
              (p.plant, p.wares, p.clock, p.cabinets, p.desk, p.poll_board, p.fairy_lights)),
        Floor(e.opinion, m.mirror_room, w.diamonds, "#c9bdec", EPIC, w.curtained, p.strip_light,
              (p.sofa, p.vending, p.pinboard, p.ballot_box, p.poll_board, p.plant, p.hanging_stars))),
    "city": (
        Floor(e.coffee, m.espresso_engine, w.bricks, "#d98a6c", CITY, w.arched, p.pendant,
              (p.sacks, p.sofa, p.shelf, p.boiler, p.fairy_lights, p.till, p.neon)),
        Floor(e.microphone, m.podcast_desk, w.foam, "#56649c", CITY, w.blinded, p.pendant,
              (p.speakers, p.floodlight, p.neon, p.sofa, p.poster, p.plant, p.fairy_lights)),
        Floor(e.bulb, m.brain_tank, w.tiles, "#bfe6e0", CITY, w.arched, p.strip_light,
              (p.desk, p.bookcase, p.pinboard, p.wares, p.clock, p.console, p.hanging_stars)),
        Floor(e.spiral, m.spin_cycle, w.rays, "#f2a9c0", CITY, w.blinded, p.strip_light,
              (p.plant, p.speakers, p.poll_board, p.vending, p.neon, p.ballot_box, p.bunting)),
        Floor(e.paint_palette, m.masterpiece, w.stripes, "#e9e6f0", CITY, w.arched, p.pendant,
              (p.sofa, p.floodlight, p.portrait, p.crates, p.poster, p.till, p.fairy_lights)),
        Floor(e.chart, m.poll_vault, w.honeycomb, "#27788c", CITY, w.blinded, p.strip_light,
              (p.desk, p.servers, p.poll_board, p.safe, p.radar, p.console, p.hanging_stars))),
    "country": (
        Floor(e.sprout, m.seedbed, w.glazing, "#c4ecd8", COUNTRY, w.hayloft, p.lantern,
              (p.sacks, p.cart, p.shelf, p.scarecrow, p.plant, p.rosettes, p.bunting)),
        Floor(e.pig, m.pork_barrel, w.planks, "#e2b282", COUNTRY, w.shuttered, p.lantern,
              (p.barrels, p.boiler, p.portrait, p.cart, p.rosettes, p.till, p.fairy_lights)),
        Floor(e.hen, m.hen_house, w.boards, "#f4dc9a", COUNTRY, w.hayloft, p.lantern,
              (p.hay, p.ballot_box, p.poll_board, p.scarecrow, p.crates, p.shelf, p.bunting)),
        Floor(e.drum, m.bandwagon, w.bricks, "#a3bccb", COUNTRY, w.shuttered, p.pendant,
              (p.crates, p.speakers, p.tools, p.standard, p.neon, p.wares, p.bunting)),
        Floor(e.horseshoe, m.dark_horse, w.barn, "#d9705a", COUNTRY, w.hayloft, p.lantern,
              (p.hay, p.barrels, p.rosettes, p.rack, p.portrait, p.sacks, p.fairy_lights)),
        Floor(e.cow, m.cash_cow, w.barn, "#8fc48a", COUNTRY, w.shuttered, p.pendant,
              (p.churns, p.hay, p.portrait, p.boiler, p.poll_board, p.safe, p.hanging_stars))),
    "moon": (
        Floor(e.cheese, v.cheese_drill, w.rock, "#a4a3c4", COUNTRY, w.crater_port, p.lantern,
              (p.crates, p.cart, p.tools, p.floodlight, p.crystals, p.shelf, p.fairy_lights)),
        Floor(e.balloon, v.hot_air_still, w.panels, "#b5cbe6", RED, w.earth_port, p.strip_light,
              (p.canisters, p.boiler, p.clock, p.console, p.poster, p.wares, p.bunting)),
        Floor(e.carrot, v.carrot_dome, w.glazing, "#74b9b0", MONEY, w.earth_port, p.strip_light,
              (p.plant, p.cart, p.shelf, p.space_suit, p.sacks, p.rosettes, p.fairy_lights)),
        Floor(e.rover, v.stretch_rover, w.tiles, "#e8c08e", EPIC, w.crater_port, p.pendant,
              (p.canisters, p.crates, p.tools, p.standard, p.radar, p.console, p.bunting)),
        Floor(e.robot, v.robot_caller, w.panels, "#7f94b8", RARE, w.crater_port, p.strip_light,
              (p.console, p.servers, p.shelf, p.speakers, p.poll_board, p.cart, p.fairy_lights)),
        Floor(e.alien, v.saucer, w.honeycomb, "#6c55a8", PINK, w.earth_port, p.pendant,
              (p.crystals, p.sofa, p.portrait, p.vending, p.ballot_box, p.neon, p.hanging_stars)),
        Floor(e.planet, v.telescope, w.starfield, "#3a478c", EPIC, w.earth_port, p.lantern,
              (p.desk, p.bookcase, p.radar, p.wares, p.pinboard, p.crystals, p.hanging_stars)),
        Floor(e.rocket, v.launch_pad, w.rays, "#5b9bd6", RED, w.crater_port, p.strip_light,
              (p.console, p.space_suit, p.clock, p.canisters, p.radar, p.safe, p.bunting))),
    "cove": (
        Floor(e.coconut, v.coconut_hut, w.bamboo, "#b9d98a", COUNTRY, w.sea_hatch, p.lantern,
              (p.crates, p.palm, p.lifebuoy, p.cart, p.shelf, p.till, p.fairy_lights)),
        Floor(e.parrot, v.parrot_perch, w.boards, "#86cfc4", RED, w.sea_hatch, p.lantern,
              (p.sacks, p.palm, p.pinboard, p.plant, p.portrait, p.ballot_box, p.bunting)),
        Floor(e.bottle, v.bottle_post, w.planks, "#9cc0dc", SEA, w.porthole, p.lantern,
              (p.crates, p.sacks, p.lifebuoy, p.rack, p.cart, p.clock, p.bunting)),
        Floor(e.tankard, v.shanty_stage, w.hull, "#cf9660", RED, w.porthole, p.lantern,
              (p.barrels, p.wares, p.helm, p.boiler, p.shelf, p.till, p.fairy_lights)),
        Floor(e.treasure_map, v.district_map, w.stripes, "#e8d3a4", RARE, w.porthole, p.lantern,
              (p.barrels, p.bookcase, p.helm, p.ballot_box, p.pinboard, p.sofa, p.hanging_stars)),
        Floor(e.bomb, v.great_cannon, w.bricks, "#b08a80", RED, w.sea_hatch, p.lantern,
              (p.cannonballs, p.barrels, p.sabres, p.boiler, p.tools, p.cart, p.bunting)),
        Floor(e.octopus, v.kraken_tub, w.rock, "#3f9ab0", PINK, w.porthole, p.lantern,
              (p.crystals, p.barrels, p.lifebuoy, p.standard, p.portrait, p.loot, p.fairy_lights)),
        Floor(e.chest, v.war_chest, w.diamonds, "#9c4660", EPIC, w.porthole, p.lantern,
              (p.sacks, p.loot, p.sabres, p.rack, p.safe, p.helm, p.hanging_stars))),
}
