"""Writes the trophies, the secret upgrades' entries, the epic badge milestones and the live events' achievements."""

from economy import amount, stat_reached
from main_economy import SECRETS
from tables import update_sprites, update_texts, write_config

TROPHY_GOLD = [2, 3, 5, 10, 20]
SECRET_GOLD = [5]
ACHIEVEMENT_GOLD = [2, 3, 5]


def total(stat, *goals):
    return [stat_reached(stat, goal) for goal in goals]


def in_one_campaign(stat, *goals):
    return [stat_reached(stat, goal, "saved_all_max") for goal in goals]


def of_every_floor(*goals):
    return [{"type": "allInvestmentAmount", "int": goal} for goal in goals]


def trophies_claimed(*goals):
    return [{"type": "trophiesClaimed", "trophyType": "Trophy", "bigInt": amount(goal)} for goal in goals]


# Name, title, line, picture and the objective of each tier.
TROPHIES = [
    ("taps", "Glad-Hander", "Tap your candidate {{count}} times. Moisturise.", "object_handshake",
     total("clicks", 100, 500, 2500, 10000, 50000)),
    ("level", "Greasy Pole", "Reach level {{count}}. Do not look down.", "object_capitol",
     in_one_campaign("candidate_elected", 10, 20, 30, 50, 70)),
    ("elections", "Serial Winner", "Win {{count}} elections. Same speech every time.", "object_ballot",
     total("candidate_elected", 15, 75, 250, 1000, 2500)),
    ("cash", "War Chest", "Raise {{count}} Cash. Keep the receipts.", "object_money_bag",
     total("resource_Points", 1e6, 1e12, 1e20, 1e30, 1e40)),
    ("favours", "Little Black Book", "Earn {{count}} Favours. Forget none of them.", "resource_contract",
     total("resource_Contract", 50, 400, 1500, 4000, 10000)),
    ("investments", "Ground Game", "Buy {{count}} investments. The stairs are extra.", "object_hard_hat",
     total("investment_count_all", 250, 2000, 10000, 40000, 100000)),
    ("every_floor", "Big Tent", "Own {{count}} of every investment on your side.", "object_crowd",
     of_every_floor(10, 50, 100, 200, 300)),
    ("first_floor", "Piece of Cake", "Run {{count}} Bake Sales at once. Mind the crumbs.", "object_cake",
     in_one_campaign("investment_count_investment_default_1", 100, 200, 300, 450, 600)),
    ("second_floor", "Lawn and Order", "Run {{count}} Yard Sign Shops at once.", "object_yard_sign",
     in_one_campaign("investment_count_investment_default_2", 75, 150, 250, 350, 450)),
    ("upgrades", "Reform Agenda", "Buy {{count}} upgrades. Call it progress.", "object_bulb",
     total("upgrades_purchased", 15, 75, 300, 1000, 2500)),
    ("retirements", "Time with the Family", "Retirements announced, with feeling: {{count}}.", "feature_retire",
     total("retire", 1, 5, 10, 25, 50)),
    ("followers", "Household Name", "Win {{count}} Followers. Remember every birthday.", "resource_prestige",
     total("resource_Prestige", 100, 1e5, 1e9, 1e13, 1e17)),
    ("city", "Toast of the Town", "Run for the City {{count}} times. Master the bagel.", "icon_city",
     total("alignment_select_city", 2, 4, 8, 15, 30)),
    ("country", "Salt of the Earth", "Run for the Country {{count}} times. Scuff the boots.", "icon_country",
     total("alignment_select_country", 2, 4, 8, 15, 30)),
    ("time", "The Long Speech", "Hold the floor for {{count}} of play.", "object_stopwatch",
     total("game_time", 1800, 7200, 36000, 180000, 720000)),
    ("stunts", "Media Circus", "Use your candidate's boosts {{count}} times.", "object_megaphone",
     total("spell_cast_count_all", 3, 15, 50, 150, 400)),
    ("gold", "Gold Standard", "Come by {{count}} Gold. Nobody need ask how.", "object_piggy_bank",
     total("resource_Premium", 100, 400, 1000, 2500, 6000)),
    ("contracts", "Promises Kept", "Finish {{count}} daily contracts. Historians are baffled.", "object_clipboard",
     total("daily_missions", 3, 15, 50, 120, 300)),
    ("events", "Foreign Policy", "Bring home {{count}} Epic Points from live events.", "object_globe",
     total("resource_Epic", 25, 200, 750, 2000, 5000)),
    ("ascensions", "Higher Office", "Ascensions into the history books: {{count}}.", "feature_ascend",
     total("ascend", 1, 2, 3, 5, 10)),
    ("cabinet", "Cabinet Reshuffle", "Collect {{count}} trophies. Order a bigger shelf.", "trophy_5",
     trophies_claimed(10, 25, 45, 70, 90)),
]

# What each secret upgrade was found by, told once it has been found.
SECRET_DEEDS = {
    "clicks": "You tapped your candidate {{count}} times.",
    "game_time": "You campaigned for {{count}}.",
    "investment_count_investment_default_1": "You opened {{count}} Bake Sales.",
    "upgrades_purchased": "You bought {{count}} upgrades.",
    "candidate_elected": "You won {{count}} elections.",
    "retire": "You retired {{count}} times.",
}

# Name, line and objectives; each world adds its own titles and pictures, in this order.
ACHIEVEMENTS = [
    ("level", "Reach level {{count}} in this event.", in_one_campaign("candidate_elected", 10, 25, 40)),
    ("taps", "Tap your candidate {{count}} times.", total("clicks", 100, 500, 2000)),
    ("earnings", "Raise {{count}} for the campaign.", total("resource_Points", 1e6, 1e14, 1e24)),
    ("investments", "Buy {{count}} investments.", total("investment_count_all", 200, 1000, 3000)),
    ("upgrades", "Buy {{count}} upgrades.", total("upgrades_purchased", 10, 30, 75)),
    ("boxes", "Draw {{count}} prizes from boxes.", total("gacha_pulls", 3, 10, 25)),
]
WORLDS = {
    "moon": [("One Giant Leap", "equipment_moon_flag"), ("Gloved Handshakes", "equipment_moon_helmet"),
             ("Astronomical Sums", "resource_moon_points"), ("Crater Developer", "equipment_moon_rover"),
             ("Rocket Science", "object_rocket"), ("Unidentified Objects", "box_moon")],
    "cove": [("Up the Rigging", "equipment_cove_hat"), ("Shake the Other Hand", "equipment_cove_hook"),
             ("Campaign Booty", "resource_cove_points"), ("Harbour Master", "equipment_cove_anchor"),
             ("Shipshape", "equipment_cove_compass"), ("X Marks the Ballot", "box_cove")],
}

# Epic Points, and the badges that they bring. Two milestones share each picture.
EPIC_MILESTONES = [(50, 1), (150, 1), (300, 2), (500, 2), (800, 3), (1200, 3), (1800, 4), (2700, 4), (4000, 5),
                   (6000, 6), (10000, 8), (20000, 10)]


class Cabinet:
    """Gathers the texts and pictures of the entries that it makes."""

    def __init__(self):
        self.texts = {}
        self.sprites = {}

    def entry(self, kind, name, title, line, picture, objectives, gold, **flags):
        self.texts |= {f"trophy_title_{name}_{tier + 1}": title for tier in range(len(objectives))}
        self.texts[f"trophy_desc_{name}"] = line
        self.sprites[f"trophy_icon_{name}"] = picture
        rewards = [{"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": str(each)}}
                   for each in gold]
        return {"name": name, "type": kind, **flags, "objectives": objectives, "rewards": rewards}

    def trophies(self):
        return [self.entry("Trophy", f"trophy_{name}", *rest, TROPHY_GOLD) for name, *rest in TROPHIES]

    def secrets(self):
        return [self.entry("SecretUpgrade", f"secret_{stat}", title, f"{SECRET_DEEDS[stat]} {line}", f"object_{prop}",
                           total(stat, goal), SECRET_GOLD, autoClaim=True, secret=True)
                for title, line, prop, stat, goal, *_ in SECRETS]

    def achievements(self, world):
        return [self.entry("UserEventAchievement", f"{world}_{name}", title, line, picture, objectives, ACHIEVEMENT_GOLD)
                for (name, line, objectives), (title, picture) in zip(ACHIEVEMENTS, WORLDS[world])]

    def epic_badges(self):
        for tier in range(len(EPIC_MILESTONES)):
            self.sprites[f"epic_badge_milestone_icon_{tier + 1}"] = f"badge_epic_{tier // 2 + 1}"
            self.sprites[f"epic_badge_milestone_empty_icon_{tier + 1}"] = f"badge_epic_{tier // 2 + 1}_empty"
        points, badges = zip(*EPIC_MILESTONES)
        return {"name": "epic_badges", "type": "EpicBadge", "autoClaim": True, "objectives": total("resource_Epic", *points),
                "rewards": [{"type": "Item", "parameters": {"name": "EpicBadge", "count": count}} for count in badges]}


def main():
    cabinet = Cabinet()
    write_config("trophies", {"trophyItems": [*cabinet.trophies(), *cabinet.secrets(), cabinet.epic_badges()]})
    for world in WORLDS:
        write_config(f"user_events/{world}_trophies", {"trophyItems": cabinet.achievements(world)})
    update_texts(cabinet.texts)
    update_sprites(cabinet.sprites)


if __name__ == "__main__":
    main()
