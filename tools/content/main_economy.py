#!/usr/bin/env python3
"""Writes the main game's investments and upgrades. To rebalance, change the numbers here and run it again."""

import re

from economy import STAT_DENOMINATOR, Upgrade, World, amount, spread, stat_reached, write_world

# Every row starts with a title, a line and one of the object icons.
MOMENTUM = [
    ("Catchy Slogan", "It rhymes, so it must be true.", "speech_bubble"),
    ("Matching T-Shirts", "One size fits nobody.", "t_shirts"),
    ("Campaign Bus", "Your face, eleven feet tall.", "bus"),
    ("Baby-Kissing Coach", "Forehead. Always the forehead.", "baby"),
    ("Bigger Scissors", "No ribbon is safe.", "scissors"),
    ("Five-Point Plan", "The sixth point is a surprise.", "clipboard"),
    ("Rolled-Up Sleeves", "Pre-rolled by a tailor.", "hard_hat"),
    ("Ghostwritten Memoir", "You hear it is very moving.", "book"),
    ("Balloon Drop", "Some are still coming down.", "balloon"),
    ("Landslide Insurance", "In case you win by too much.", "shield"),
    ("Commemorative Plate", "Not for use with food or facts.", "plate"),
    ("Your Own Holiday", "Banks close. Donations do not.", "calendar"),
    ("Face on a Mountain", "They got the nose on the third try.", "mountain"),
    ("Name in the Stars", "The astronomers were very reasonable.", "rocket"),
    ("Unanimous Universe", "One galaxy abstained.", "globe"),
]
HANDSHAKES = [
    ("Firm Handshake", "Two pumps and let go.", "handshake"),
    ("Winning Smile", "Visible from the back row.", "sunglasses"),
    ("Remembering Names", "Good to see you again, Chief.", "speech_bubble"),
    ("The Double Clasp", "Twice the hands, twice the sincerity.", "handshake"),
    ("Pointing at the Crowd", "You know nobody over there.", "crowd"),
    ("Selfie Arm", "Three inches longer than the other.", "smartphone"),
    ("Hydraulic Wave", "Good for nine thousand parades.", "flag"),
    ("The Golden Thumb", "Permanently up.", "thumbs_up"),
]
STAFFERS = [
    ("Eager Nephews", "Your sister insisted.", "crowd", 2),
    ("Clipboard Crew", "Have you got a minute?", "clipboard", 3),
    ("Summer Interns", "Nobody has told them it is winter.", "coffee", 4),
    ("Deputy Assistant Deputies", "They report to each other.", "briefcase", 5),
    ("Standing Committee", "There was no budget for chairs.", "gavel", 10),
]
DISCOUNTS = [
    ("Coupon Drawer", "Only slightly expired.", "scissors"),
    ("Friend in Wholesale", "Do you need nine hundred staplers?", "money_bag"),
    ("Creative Accounting", "The ledger is now in watercolour.", "chart"),
]
DEADLINES = [
    ("Shorter Meetings", "This one could have been a memo.", "stopwatch"),
    ("Abolish Mondays", "Passed without debate.", "calendar"),
    ("Daylight Spending Time", "Why save it?", "bulb"),
]
FAN_MAIL = [
    ("Fan Newsletter", "Now with a word search.", "newspaper"),
    ("Signed Photographs", "The pen does most of it.", "camera"),
    ("Secret Club Handshake", "Takes about four minutes.", "handshake"),
]
# Bought with gold, and kept through every retirement.
KEEPSAKES = [
    ("Lucky Lapel Pin", "It has never lost. It has never run.", "button", 40, "income", 50),
    ("Gilded Gloves", "Every handshake leaves a little glitter.", "glove", 75, "tap", 200),
    ("Heirloom Soapbox", "Four generations have stood for something on it.", "podium", 150, "income", 100),
    ("Golden Stopwatch", "Your time is never up.", "stopwatch", 300, "time", -25),
    ("Key to Every City", "It is a very large key ring.", "key", 600, "income", 200),
]
SECRETS = [
    ("Blister Diplomacy", "You have shaken every hand twice.", "handshake", "clicks", 1000, 1e5, "tap", 100),
    ("The All-Nighter", "Sleep polls badly.", "coffee", "game_time", 28800, 1e8, "time", -10),
    ("Grandma's Real Recipe", "It was shop-bought all along.", "pie", "investment_count_investment_default_1", 500, 1e10,
     "income", 25),
    ("Loyalty Card", "Buy a hundred upgrades, get a stamp.", "stamp", "upgrades_purchased", 100, 1e12, "cost", -25),
    ("Revolving Door", "You have your own peg in every office.", "capitol", "candidate_elected", 100, 1e13, "income", 25),
    ("Farewell Tour", "The third annual.", "plane", "retire", 3, 1e14, "income", 25),
]

# An effect, the options that it always has, and the small icon that marks its kind.
KINDS = {
    "income": ("MultiplyAlignmentInvestmentBonus", {"alignment": "all"}, "resource_points"),
    "cost": ("MultiplyAlignmentInvestmentCost", {"alignment": "all"}, "icon_arrow_down"),
    "time": ("MultiplyAlignmentInvestmentTime", {"alignment": "all"}, "icon_clock"),
    "tap": ("MultiplyGameplayStat", {"stat": "click_bonus"}, "icon_tap"),
    "tap_base": ("ModifyGameplayStatBase", {"stat": "click_bonus"}, "icon_tap"),
    "followers": ("ModifyGameplayStatBase", {"stat": "investment_bonus_from_prestige_percent"}, "resource_prestige"),
    "staffers": ("AddStaffers", {}, "feature_staffer"),
    "per_second": ("InvestmentDisplayPerSecondEffect", {}, "icon_info"),
}


def upgrade(title, line, icon, cost, kind, options, **rest):
    effect, fixed, subicon = KINDS[kind]
    name = re.sub(r"\W+", "_", title.lower().replace("'", ""))
    return Upgrade(title, line, cost, effect, {**fixed, **options}, f"object_{icon}", subicon, name=name, **rest)


def ladder(rows, first_cost, last_cost, kind, options_of):
    costs = spread(first_cost, last_cost, len(rows))
    return [upgrade(*row[:3], cost, kind, options_of(cost, *row[3:])) for row, cost in zip(rows, costs)]


def campaign_upgrades():
    permanent = {"permanent": True}
    chosen_a_side = [{"type": "hasAlignment", "string": "any"}]
    return [
        # Generous before the first retirement; after it, followers do most of the work.
        *ladder(MOMENTUM, 5e4, 1e45, "income", lambda cost: {"percent": 200 if cost < 1e9 else 50 if cost < 1e30 else 100}),
        # Staffers earn a tap a second, so a tap must grow more slowly than prices do.
        *ladder(HANDSHAKES, 1e3, 1e24, "tap_base", lambda cost: {"bigDelta": amount(cost ** 0.8 / 40)}),
        *ladder(STAFFERS, 1e4, 1e23, "staffers", lambda cost, staffers: {"amount": staffers}),
        *ladder(DISCOUNTS, 3e9, 3e31, "cost", lambda cost: {"percent": -50}),
        *ladder(DEADLINES, 2e12, 2e34, "time", lambda cost: {"percent": -25}),
        *ladder(FAN_MAIL, 5e15, 5e39, "followers", lambda cost: {"bigDelta": str(STAT_DENOMINATOR // 200)}),
        upgrade("Pocket Calculator", "At last, somebody does the sums.", "calculator", 2.5e5, "per_second", {},
                flags=permanent),
        # Priced into the long runs at level 50, where no floor's next upgrade comes within a day's income.
        upgrade("Open-Top Motorcade", "Twice round the block, waving.", "flag", 1.5e32, "income", {"percent": 10}),
        *(upgrade(*look, gold, kind, {"percent": percent}, currency="Premium", prereqs=chosen_a_side, flags=permanent)
          for *look, gold, kind, percent in KEEPSAKES),
        *(upgrade(*look, cost, kind, {"percent": percent}, prereqs=[stat_reached(stat, goal)],
                  flags={"secret": True, **permanent}) for *look, stat, goal, cost, kind, percent in SECRETS),
    ]


MAIN = World("", "main_floors.txt", "main", buy_all_prereqs=[stat_reached("retire", 1)],
             other_upgrades=campaign_upgrades())

if __name__ == "__main__":
    write_world(MAIN)
