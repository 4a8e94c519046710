"""Writes the live events: their calendar, and each world's economy, career, equipment, games and prizes."""

import json
from datetime import datetime, timedelta

from career import STARTERS, write_figure, write_prop, PLACES
from economy import World, read_cast, write_world
from event_shop import CURRENCIES, bundles, level_reached, resource, shop, write_sales
from event_worlds import SETTINGS, SPRITES, TEXTS
from main_economy import ladder
from tables import read_config, update_sprites, update_texts, write_config

FIRST_WEEK, LAST_DAY = datetime(2025, 12, 29), datetime(2030, 12, 31)
WEEK = timedelta(weeks=1)
COMMON, UNCOMMON, RARE = CURRENCIES
IN_EVENT = {"type": "gameMode", "string": "UserEvent"}
# The level that wins the last Epic Points.
LAST_AWARD = 50
CANDIDATES = {"male": "city", "female": "country"}

# Rarity, copies in the box, who may wear it, which outfit shows, and what one copy does. The last completes the box.
GEAR = [
    ("Common", 12, {}, 1, "income", 10), ("Common", 12, {}, 2, "tap", 50), ("Common", 12, {}, 1, "low_floors", 40),
    ("Rare", 6, {}, 2, "staffers", 2), ("Rare", 6, {}, 3, "generator", 2),
    ("Epic", 3, {"alignment": "city"}, 3, "income", 60), ("Epic", 3, {"alignment": "country"}, 3, "income", 60),
    ("Legendary", 1, {}, 4, "income", 400),
]
# The last place of each tier but the last, and each tier's Gold and stacks of Victory Lap.
TIERS = [3, 10, 50, 150]
PRIZES = [(250, 16), (150, 12), (80, 8), (40, 4), (20, 2)]
# The price, the currency won, and the odds. Each pays back a little less than the workshop would.
GAMBLES = [
    ((COMMON, 25), UNCOMMON, {0.05: 15, 0.3: 3, 0.65: 1}),
    ((UNCOMMON, 20), RARE, {0.05: 10, 0.25: 3, 0.7: 1}),
    ((RARE, 1), COMMON, {0.02: 1000, 0.28: 150, 0.7: 50}),
]


def item(name):
    return {"type": "Item", "parameters": {"name": name, "count": 1}}


def economy(setting):
    """Slower than the main game on its own: equipment makes up the difference as the week goes on."""
    upgrades = ladder(setting.upgrades, 2e4, 1e30, "income", lambda cost: {"percent": 200 if cost < 1e9 else 100})
    write_world(World(f"_{setting.name}", f"{setting.name}_floors.txt", setting.name, "user_events/", cost_step_growth=1.5,
                      last_upgrade_cost=1e31, upgrade_factors=(3, 2), income_exponent=0.45, other_upgrades=upgrades))


def resources(setting):
    for kind, picture, (one, many, line) in zip(CURRENCIES, ("event", "event_uncommon", "event_rare"), setting.currencies):
        update_texts({f"ResourceName_{kind}_{setting.name}": one, f"ResourceName_{kind}_plural_{setting.name}": many,
                      f"ResourceDescription_{kind}_{setting.name}": line})
        update_sprites({f"resource_icon_{kind}_{setting.name}": f"resource_{setting.name}_{picture}"})
    return {"resources": [{"type": COMMON, "gameMode": "UserEvent", "generator": {"bonus": 5, "interval": 600}}]}


def milestones(setting):
    world, walkers = setting.name, setting.walkers
    props = [(3, "left", f"{world}_walker_{walkers[0]}"), (10, "right", f"{world}_walker_{walkers[1]}"),
             (18, "far_right", f"{world}_walker_{walkers[2]}"), (26, "crowd", f"crowd_strip_{world}", 1920, 360)]
    stage = {"templateSuffix": "01", "templateSkinNumber": "01", "background": f"scenery_{world}"}
    yield {"level": 0, **stage}
    for level, place, picture, *size in props:
        write_prop(place, picture, *size, name=f"event_{picture}")
        yield {"level": level, **stage, "milestonesItems": [{"template_name": f"prop_event_{picture}", "layer": PLACES[place][2]}]}
    yield {"level": LAST_AWARD, **stage, "ftue": "ftue_user_event_complete"}


def candidates(setting):
    prefix = f"{setting.name}_seat_"
    update_texts({f"{prefix}{3 * index}": seat.strip() for index, seat in enumerate(setting.seats.split(","))})
    update_texts({f"candidate_election_footer_{setting.name}": "<b>Win for</b> {{amount}} {{currency}}"})
    return {"electionSeatPrefix": prefix, "electionGoalBase": "100", "electionGoalGrowth": "4",
            "electionEventResources": [str(50 + 5 * (level // 2)) for level in range(80)],
            "electionEpicResources": {str(level): str(level) for level in range(5, LAST_AWARD + 1, 5)},
            "candidates": [{"name": f"{setting.name}_{gender}", "alignment": side, "gender": gender}
                           for gender, side in CANDIDATES.items()],
            "milestones": list(milestones(setting))}


def candidate_cards(setting):
    outfits = [(name, rules[3]) for name, rules in zip(gear_names(setting), GEAR)]
    for (gender, side), pitch in zip(CANDIDATES.items(), setting.pitches):
        name = f"{setting.name}_{gender}"
        write_figure(name, name, [(gear, f"{name}_gear_{outfit}") for gear, outfit in outfits])
        update_texts({f"{key}_{name}": read_cast()[name][0] for key in ("politician_name", "candidate_name")}
                     | {f"{key}_{name}": pitch for key in ("politician_description", "politician_star_description")})
        update_sprites({key: f"portrait_{name}" for key in
                        (f"item_icon_{name}", f"{name}_politician", f"candidate_icon_{gender}_{setting.name}")})
        yield {"name": name, "type": "Candidate", "rarity": "common", "alignment": side, "gender": gender, "isNonStar": True}


def gear_names(setting):
    return [f"{setting.name}_{picture}" for picture, _, _ in setting.gear]


def gear_effect(setting, kind, size):
    """The effect, and the words for it."""
    low_floors = [f"investment_{setting.name}_{floor}" for floor in (1, 2, 3, 4)]
    effect, options, words = {
        "income": ("MultiplyAlignmentInvestmentBonus", {"alignment": "all", "percent": size}, f"All floors earn {size}% more"),
        "low_floors": ("MultiplyInvestmentBonus", {"investments": low_floors, "percent": size}, f"The four lowest floors earn {size}% more"),
        "tap": ("MultiplyGameplayStat", {"stat": "click_bonus", "percent": size}, f"Taps earn {size}% more"),
        "staffers": ("AddStaffers", {"amount": size}, f"{size} more staffers"),
        "generator": ("MultiplyResourceGeneratorBonus", {"resource": COMMON, "percent": size},
                      f"{size}% more {setting.currencies[0][1]} to collect"),
    }[kind]
    return {"effectType": effect, "effectOptions": options}, words


def gear_items(setting):
    for name, (_, title, line), (_, _, wearer, _, kind, size) in zip(gear_names(setting), setting.gear, GEAR):
        effect, words = gear_effect(setting, kind, size)
        update_texts({f"ItemName_{name}": title, f"ItemDescription_{name}": f"{line} {words} for each copy."})
        update_sprites({f"item_icon_{name}": f"equipment_{name}"})
        yield {"name": name, "type": "GachaBox", "gameMode": "UserEvent", "prereqs": [IN_EVENT | wearer], "effects": [effect]}


def items(setting):
    # An item of the same name replaces the main game's: its candidates stay at home.
    at_home = [record | {"prereqs": [{"type": "gameMode", "string": "Default"}]}
               for record in read_config("items")["items"] if record["name"] in STARTERS]
    return {"items": [*candidate_cards(setting), *gear_items(setting), *at_home]}


def gacha_boxes(setting):
    box = f"{setting.name}_gacha_box_1"
    update_texts({f"GachaBoxName_{box}": setting.box, f"gachabox_name_{box}": setting.box})
    update_sprites({f"gacha_box_icon_{box}": f"box_{setting.name}"})
    *stock, prize = [{"name": name, "rarity": rarity, "count": count, "rewards": [item(name)], "max_level": 8}
                     for name, (rarity, count, *_) in zip(gear_names(setting), GEAR)]
    return {"prereqs": [level_reached(1)],
            "gachaBoxes": [{"name": box, "costs": [resource(COMMON, 100)], "enchantmentItemMultiplier": 3,
                            "forceNonCommonPull": 4, "completionItem": prize, "boxItems": stock[::-1]}]}


def enchantment(_):
    bases = {"Common": 4, "Rare": 4, "Epic": 5, "Legendary": 6}
    return {"recipes": [{"name": rarity, "costs": [resource(UNCOMMON, base)], "baseValue": base, "expMultiplier": 0.5}
                        for rarity, base in bases.items()]}


def crafting(setting):
    trades = [(resource(COMMON, 50), resource(UNCOMMON, 5)), (resource(UNCOMMON, 20), resource(RARE, 2)),
              (resource(RARE, 3), {"type": "TimeWarp", "parameters": {"period": 7200}})]
    recipes = [{"name": f"{setting.name}_trade_{number}", "costs": [cost], "rewards": [reward]}
               for number, (cost, reward) in enumerate(trades, 1)]
    update_texts({f"crafting_recipe_title_{recipe['name']}": title for recipe, title in zip(recipes, setting.recipes)})
    return {"prereqs": [level_reached(3)], "recipes": recipes}


def gambling(setting):
    recipes = []
    for number, (title, (price, prize, odds)) in enumerate(zip(setting.gambles, GAMBLES), 1):
        name, outcomes = f"{setting.name}_gamble_{number}", {"resourceType": prize, "amountOptions": len(odds)}
        for position, (probability, count) in enumerate(odds.items(), 1):
            outcomes |= {f"probability_{position}": str(probability), f"resourceAmount_{position}": str(count)}
        update_texts({name: title})
        update_sprites({name: ("object_target", "feature_gambling", f"box_{setting.name}_open")[number - 1]})
        recipes.append({"name": name, "costs": [resource(*price)], "rewards": [{"type": "ResourceGambling", "parameters": outcomes}]})
    return {"prereqs": [level_reached(6)], "recipes": recipes}


def leaderboard(setting):
    prizes = [[resource("Premium", gold), {"type": "Spell", "parameters": {"name": "SpellEventVictoryLap", "count": laps}},
               item(f"badge_{setting.name}")] for gold, laps in PRIZES]
    return {"leaderboardName": f"event_{setting.name}_", "scoreType": "EventProgressionLeaderboardScore", "minLevelRequired": 1,
            "globalResultsCount": 50, "aroundPlayerResultsCount": 7, "tiers": TIERS, "rewardGroups": {"weekly": prizes}}


def endorsements(_):
    """Those that name no floor of the main game."""
    config = read_config("endorsements")
    for group in config["endorsements"]:
        group["skills"] = [skill for skill in group["skills"] if "investment_" not in json.dumps(skill["effectOptions"])]
    return config | {"endorsements": [group for group in config["endorsements"] if len(group["skills"]) >= 3]}


def ads(_):
    config = read_config("ads")
    return config | {"adHocAdBonuses": config["adHocAdBonuses"] + [{"name": "AdHocEventResource", "rewards": [resource(COMMON, 50)]}]}


# By the field of the template that names the file.
FEATURES = {"resources": resources, "candidates": candidates, "items": items, "gachaBoxes": gacha_boxes,
            "enchantment": enchantment, "crafting": crafting, "gambling": gambling, "progressionLeaderboard": leaderboard,
            "endorsements": endorsements, "ads": ads, "investmentSpeedBoost": lambda _: read_config("investment_speed_boost"),
            "shop": shop, "iap": bundles,
            "contractShop": lambda _: {"items": []}, "scalableBoxes": lambda _: {"boxes": []}}


def template(setting):
    world = setting.name
    economy(setting)
    for feature, make in FEATURES.items():
        write_config(f"user_events/{feature}_{world}", make(setting))
    update_texts({f"event_name_{world}": setting.title, f"event_promo_{world}": setting.promo, f"event_expired_{world}": setting.farewell})
    update_sprites({f"event_icon_{world}": f"feature_event_{world}", f"event_character_{world}": f"portrait_{world}_narrator"}
                   | {f"event_{use}_{world}": f"event_banner_{world}"
                      for use in ("promo_banner", "info_banner", "grid_background", "shop_background")})
    return {"name": world, "trophies": f"{world}_trophies"} | {feature: f"{feature}_{world}" for feature in ("investments", "upgrades", *FEATURES)}


def schedules():
    for week in range((LAST_DAY - FIRST_WEEK) // WEEK + 1):
        start = FIRST_WEEK + week * WEEK
        worlds = [setting.name for setting in SETTINGS if setting.since <= start]
        world = worlds[week % len(worlds)]
        window = {"start": start, "end": start + WEEK - timedelta(seconds=1)}
        # Three digits and a semicolon mark a save that may be pruned.
        yield {"name": f"{week + 1:03};{world}", "templateName": world, "highlightItem": f"badge_{world}",
               "progressionLeaderboardIndex": week + 1, "progressionLeaderboardRewardGroup": "weekly",
               "prereqs": [{"type": edge, "date": f"{date.isoformat()}Z"} for edge, date in window.items()]}


def write_badges():
    """They are kept in the main game."""
    badges = {}
    for setting in SETTINGS:
        name, (title, line) = f"badge_{setting.name}", setting.badge
        update_texts({f"ItemName_{name}": title, f"ItemDescription_{name}": f"{line} Each makes all floors at home earn 5% more."})
        update_sprites({f"item_icon_{name}": f"feature_event_{setting.name}"})
        badges[name] = {"name": name, "type": "EventBadge", "effects": [gear_effect(setting, "income", 5)[0]]}
    kept = [badges.pop(record["name"], record) for record in read_config("items")["items"]]
    write_config("items", {"items": [*badges.values(), *kept]})


def main():
    update_texts(TEXTS)
    update_sprites(SPRITES)
    write_badges()
    write_sales(SETTINGS)
    unlock_level = read_config("user")["advancedFeaturesUnlockLevel"]
    write_config("user_events", {"prunePeriod": 14 * 86400, "MinLevelToShowEventButton": unlock_level - 3,
                                 "MinLevelToUnlockEventButton": unlock_level,
                                 "templates": [template(setting) for setting in SETTINGS], "schedules": list(schedules())})


if __name__ == "__main__":
    main()
