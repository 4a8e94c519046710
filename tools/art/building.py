"""Writes the building of the investments page: rooms, icons and the outdoors of each world."""

from building_parts import outdoors, posters, rooms
from building_parts.floors import FLOORS
from drawing import save


def write_floors():
    for shift, (group, floors) in enumerate(FLOORS.items()):
        world = group if group in outdoors.WORLDS else "main"
        for index, floor in enumerate(floors):
            investment = f"investment_{group}_{index + 1}"
            plan = rooms.PLANS[(index + shift) % len(rooms.PLANS)]
            save("investment_icons", f"{investment}_icon", 192, 192, rooms.icon(floor))
            for stage in range(rooms.STAGES):
                save("rooms", f"room_{investment}_{stage}", rooms.WIDTH, rooms.HEIGHT,
                     rooms.room(world, floor, plan, stage))


def write_worlds():
    for world, (roof, street, backdrop, flyer) in outdoors.WORLDS.items():
        save("rooms", f"room_for_rent_{world}", rooms.WIDTH, rooms.HEIGHT, rooms.for_rent(world))
        save("rooms", f"room_blinds_{world}", rooms.WIDTH, rooms.HEIGHT, rooms.blinds(world))
        save("building", f"building_roof_{world}", *outdoors.ROOF, roof())
        save("building", f"building_street_{world}", *outdoors.STREET, street())
        save("building", f"building_backdrop_{world}", *outdoors.BACKDROP, backdrop())
        save("building", f"building_flyer_{world}", *outdoors.FLYER, flyer())
        for kind in range(3):
            save("building", f"building_cloud_{world}_{kind + 1}", *outdoors.CLOUD, outdoors.cloud(world, kind))
    save("building", "building_side_city", *outdoors.SIDE, outdoors.city_side())
    save("building", "building_side_country", *outdoors.SIDE, outdoors.country_side())
    save("building", "event_banner_moon", *outdoors.BANNER, outdoors.moon_banner())
    save("building", "event_banner_cove", *outdoors.BANNER, outdoors.cove_banner())


def write_posters():
    save("rooms", "floor_poster", *posters.SIZE, posters.poster(affordable=True))
    save("rooms", "floor_poster_disabled", *posters.SIZE, posters.poster(affordable=False))


if __name__ == "__main__":
    write_floors()
    write_worlds()
    write_posters()
