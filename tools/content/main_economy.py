#!/usr/bin/env python3
"""Writes the main game's investments and upgrades. To rebalance, change the numbers here and run it again."""

import re

from economy import STAT_DENOMINATOR, Upgrade, World, amount, spread, stat_reached, write_world

MOMENTUM = [
    ("Catchy Slogan", "It rhymes, so it must be true."),
    ("Matching T-Shirts", "One size fits nobody."),
    ("Campaign Bus", "Your face, eleven feet tall."),
    ("Baby-Kissing Coach", "Forehead. Always the forehead."),
    ("Bigger Scissors", "No ribbon is safe."),
    ("Five-Point Plan", "The sixth point is a surprise."),
    ("Rolled-Up Sleeves", "Pre-rolled by a tailor."),
    ("Ghostwritten Memoir", "You hear it is very moving."),
    ("Balloon Drop", "Some are still coming down."),
    ("Landslide Insurance", "In case you win by too much."),
    ("Commemorative Plate", "Not for use with food or facts."),
    ("Your Own Holiday", "Banks close. Donations do not."),
    ("Face on a Mountain", "They got the nose on the third try."),
    ("Name in the Stars", "The astronomers were very reasonable."),
    ("Unanimous Universe", "One galaxy abstained."),
]
HANDSHAKES = [
    ("Firm Handshake", "Two pumps and let go."),
    ("Winning Smile", "Visible from the back row."),
    ("Remembering Names", "Good to see you again, Chief."),
    ("The Double Clasp", "Twice the hands, twice the sincerity."),
    ("Pointing at the Crowd", "You know nobody over there."),
    ("Selfie Arm", "Three inches longer than the other."),
    ("Hydraulic Wave", "Good for nine thousand parades."),
    ("The Golden Thumb", "Permanently up."),
]
STAFFERS = [
    ("Eager Nephew", "Your sister insisted.", 1),
    ("Clipboard Crew", "Have you got a minute?", 2),
    ("Summer Interns", "Nobody has told them it is winter.", 3),
    ("Deputy Assistant Deputies", "They report to each other.", 5),
    ("Standing Committee", "There was no budget for chairs.", 10),
]
DISCOUNTS = [
    ("Coupon Drawer", "Only slightly expired."),
    ("Friend in Wholesale", "Do you need nine hundred staplers?"),
    ("Creative Accounting", "The ledger is now in watercolour."),
]
DEADLINES = [
    ("Shorter Meetings", "This one could have been a memo."),
    ("Abolish Mondays", "Passed without debate."),
    ("Daylight Spending Time", "Why save it?"),
]
FAN_MAIL = [
    ("Fan Newsletter", "Now with a word search."),
    ("Signed Photographs", "The pen does most of it."),
    ("Secret Club Handshake", "Takes about four minutes."),
]
# Bought with gold, and kept through every retirement.
KEEPSAKES = [
    ("Lucky Lapel Pin", "It has never lost. It has never run.", 40, "income", 50),
    ("Gilded Gloves", "Every handshake leaves a little glitter.", 75, "tap", 200),
    ("Heirloom Soapbox", "Four generations have stood for something on it.", 150, "income", 100),
    ("Golden Stopwatch", "Your time is never up.", 300, "time", -25),
    ("Key to Every City", "It is a very large key ring.", 600, "income", 200),
]
SECRETS = [
    ("Blister Diplomacy", "You have shaken every hand twice.", "clicks", 1000, 1e5, "tap", 100),
    ("The All-Nighter", "Sleep polls badly.", "game_time", 28800, 1e8, "time", -10),
    ("Grandma's Real Recipe", "It was shop-bought all along.", "investment_count_investment_default_1", 500, 1e10,
     "income", 25),
    ("Loyalty Card", "Buy a hundred upgrades, get a stamp.", "upgrades_purchased", 100, 1e12, "cost", -25),
    ("Revolving Door", "You have your own peg in every office.", "candidate_elected", 100, 1e13, "income", 25),
    ("Farewell Tour", "The third annual.", "retire", 3, 1e14, "income", 25),
]

# An effect, the options that it always has, and its icon.
KINDS = {
    "income": ("MultiplyAlignmentInvestmentBonus", {"alignment": "all"}, "fx_bill"),
    "cost": ("MultiplyAlignmentInvestmentCost", {"alignment": "all"}, "fx_coin"),
    "time": ("MultiplyAlignmentInvestmentTime", {"alignment": "all"}, "icon_clock"),
    "tap": ("MultiplyGameplayStat", {"stat": "click_bonus"}, "icon_tap"),
    "tap_base": ("ModifyGameplayStatBase", {"stat": "click_bonus"}, "icon_tap"),
    "followers": ("ModifyGameplayStatBase", {"stat": "investment_bonus_from_prestige_percent"}, "icon_heart"),
    "staffers": ("AddStaffers", {}, "portrait_walker_intern"),
    "per_second": ("InvestmentDisplayPerSecondEffect", {}, "icon_info"),
}


def upgrade(title, line, cost, kind, options, **rest):
    effect, fixed, icon = KINDS[kind]
    name = re.sub(r"\W+", "_", title.lower().replace("'", ""))
    return Upgrade(title, line, cost, effect, {**fixed, **options}, icon, name=name, **rest)


def ladder(rows, first_cost, last_cost, kind, options_of):
    costs = spread(first_cost, last_cost, len(rows))
    return [upgrade(title, line, cost, kind, options_of(cost, *rest)) for (title, line, *rest), cost in zip(rows, costs)]


def campaign_upgrades():
    permanent = {"permanent": True}
    chosen_a_side = [{"type": "hasAlignment", "string": "any"}]
    return [
        # Generous before the first retirement; after it, followers do most of the work.
        *ladder(MOMENTUM, 5e4, 1e41, "income", lambda cost: {"percent": 200 if cost < 1e9 else 50 if cost < 1e30 else 100}),
        # Staffers earn a tap a second, so a tap must grow more slowly than prices do.
        *ladder(HANDSHAKES, 1e3, 1e24, "tap_base", lambda cost: {"bigDelta": amount(cost ** 0.8 / 40)}),
        *ladder(STAFFERS, 1e4, 1e23, "staffers", lambda cost, staffers: {"amount": staffers}),
        *ladder(DISCOUNTS, 3e9, 3e31, "cost", lambda cost: {"percent": -50}),
        *ladder(DEADLINES, 2e12, 2e34, "time", lambda cost: {"percent": -25}),
        *ladder(FAN_MAIL, 5e15, 5e39, "followers", lambda cost: {"bigDelta": str(STAT_DENOMINATOR // 200)}),
        upgrade("Pocket Calculator", "At last, somebody does the sums.", 2.5e5, "per_second", {}, flags=permanent),
        *(upgrade(title, line, gold, kind, {"percent": percent}, subicon="icon_crown", currency="Premium",
                  prereqs=chosen_a_side, flags=permanent) for title, line, gold, kind, percent in KEEPSAKES),
        *(upgrade(title, line, cost, kind, {"percent": percent}, subicon="icon_star", prereqs=[stat_reached(stat, goal)],
                  flags={"secret": True, **permanent}) for title, line, stat, goal, cost, kind, percent in SECRETS),
    ]


MAIN = World("", "main_floors.txt", buy_all_prereqs=[stat_reached("retire", 1)], other_upgrades=campaign_upgrades())

if __name__ == "__main__":
    write_world(MAIN)
