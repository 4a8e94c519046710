"""Writes the daily and weekly contracts and the shop that takes their Favours."""

from economy import stat_reached
from shop import HOUR, boxes, gold, level as level_reached, reward, warp
from tables import update_sprites, update_texts, write_config

SHOW_LEVEL = 4
UNLOCK_LEVEL = 6
EVENT_LEVEL = 12
WEEKLY_FAVOURS = [20, 30, 50]

# statistic, goal, Favours, level from which it is listed, picture, title, description
DAILY = [
    ("clicks", 250, 10, 0, "object_handshake", "Press the Flesh", "Tap your candidate {{count}} times. Wash afterwards."),
    ("upgrades_purchased", 15, 10, 0, "object_bulb", "Modest Reforms", "Buy {{count}} upgrades and call it a vision."),
    ("investment_count_all", 300, 10, 0, "object_hard_hat", "Shovel Ready", "Make {{count}} investments, on any floor."),
    ("candidate_elected", 3, 15, 0, "object_ballot", "Hat Trick", "Win {{count}} elections. Act surprised."),
    ("investment_count_investment_default_1", 50, 5, 0, "object_cake", "Let Them Eat Cake", "Open {{count}} Bake Sales."),
    ("game_time", 900, 5, 0, "object_coffee", "Showing Up", "Keep the campaign going for {{count}}."),
    ("spell_cast_count_default_1", 2, 10, 4, "spell_charm", "Firm Grip", "Start {{count}} Handshake Frenzies."),
    ("spell_cast_count_default_2", 2, 10, 7, "spell_rally", "Hoarse Race", "Hold {{count}} Pep Rallies."),
    ("investment_count_investment_default_3", 25, 10, 0, "object_phone", "Dinner Time", "Open {{count}} Phone Banks. Everybody is home."),
    ("retire", 1, 20, 10, "feature_retire", "More Time with the Family", "Retire. It need not last."),
]

# name, statistic, goals, picture, titles, description
WEEKLY = [
    ("weekly_contracts", "daily_missions", [10, 25, 40], "object_clipboard",
     ["Promises Made", "Promises Kept", "Suspiciously Reliable"], "Collect {{count}} daily contracts."),
    ("weekly_clicks", "clicks", [1000, 2500, 5000], "object_baby",
     ["Door to Door", "Street to Street", "Coast to Coast"], "Tap your candidate {{count}} times."),
    ("weekly_elections", "candidate_elected", [20, 50, 100], "object_podium",
     ["Winning Streak", "Safe Seat", "Foregone Conclusion"], "Win {{count}} elections."),
    ("weekly_upgrades", "upgrades_purchased", [75, 200, 400], "object_chart",
     ["Five-Point Plan", "Ten-Point Plan", "Mostly Points"], "Buy {{count}} upgrades."),
    ("weekly_investments", "investment_count_all", [2000, 6000, 15000], "object_scissors",
     ["Ribbon Cutter", "Bigger Scissors", "Ribbon Shortage"], "Make {{count}} investments."),
    ("weekly_stunts", "spell_cast_count_all", [8, 20, 35], "object_megaphone",
     ["Photo Opportunity", "Publicity Stunt", "Three-Ring Campaign"], "Use a Frenzy or a Pep Rally {{count}} times."),
]

# The same, for what only happens in a live event. Their names let them be announced there.
EVENT_WEEKLY = [
    ("gacha_pull_weekly", "gacha_pulls", [3, 10, 20], "feature_live_event",
     ["Fact-Finding Trip", "Extended Junket", "Diplomatic Baggage"], "Open {{count}} boxes in live events."),
]

# A warp pays a floor collected by tap only up to what the floor holds.
WAITS_FOR_TAP = " A floor collected by tap waits for your tap."

# name, price, level from which it is sold, reward, picture, title, description
SHOP = [
    ("TimeWarp4Hours", 100, 0, warp(4 * HOUR), "feature_time_warp_2",
     "Closed Session", "4 hours of income at once, and no minutes are taken." + WAITS_FOR_TAP),
    ("FavourJunket", 450, 0, warp(24 * HOUR), "feature_time_warp_3", "Study Tour",
     "A whole day of income at once." + WAITS_FOR_TAP),
    # The main shop describes this one; sharing its name keeps its countdown there right.
    ("SpellAllInvestmentBonusX1", 80, 0, reward("Spell", name="SpellAllInvestmentBonusX1"), None, None, None),
    ("FavourSupervisor", 50, 0, reward("Spell", name="SpellSpecificFloorsSpeed"), "spell_time",
     "Somebody's Nephew", "An Upstairs Supervisor: your side's floors run twice as fast."),
    ("FavourGold", 200, 0, gold(25), "resource_premium", "Speaking Fee", "25 Gold for a few words. Any words."),
    ("FavourRareBox", 120, 8, boxes("rare"), "box_rare", "Warm Introduction", "Open a rare box of politicians."),
    ("FavourEpicBox", 400, 8, boxes("epic"), "box_epic", "Seat at the Table", "Open an epic box of politicians."),
]

TEXTS = {
    "DialogTitle_ContractsDialog": "Contracts",
    "contracts_tab_Daily": "Daily",
    "contracts_tab_Weekly": "Weekly",
    "contracts_tab_Trophy": "Trophies",
    "contracts_remaining_time": "Renewed in {{time}}",
    "TrophyCountContracts": "{{current}} of {{max}} won",
    "AlertMessage_ContractsLocked": "Nobody signs a contract with a nobody. Reach level {{level}} and the offers will come.",
    "toaster_title_contract_completed": "Contract fulfilled!",
    "ContractShopTitle": "The Back Room",
    "ContractShopDescription": "Call in your Favours. Earn more by keeping your daily and weekly contracts.",
    "MaxedShopItem": "Maxed",
}


def from_level(level):
    """A live event counts its own levels, and opens later than any of these."""
    either = [level_reached(level), {"type": "gameMode", "string": "UserEvent"}]
    return [{"type": "logicalConnector", "operator": "or", "prerequisites": either}] if level else []


def contract(name, kind, stat, goals, favours, level, mode="Default"):
    return {
        "name": name,
        "type": kind,
        "objectives": [{**stat_reached(stat, goal, f"saved_{kind.lower()}"), "gameMode": mode} for goal in goals],
        "rewards": [reward("Resource", resourceType="Contract", resourceAmount=str(amount)) for amount in favours],
        "showPrereqs": from_level(level),
    }


def describe(name, picture, titles, description):
    update_sprites({f"trophy_icon_{name}": picture})
    update_texts({f"contract_title_{name}_{number}": title for number, title in enumerate(titles, 1)})
    update_texts({f"contract_desc_{name}": description})


def write_contracts():
    records = []
    for stat, goal, favours, level, picture, title, description in DAILY:
        records.append(contract(stat, "Daily", stat, [goal], [favours], level))
        describe(stat, picture, [title], description)
    for table, level, mode in [(WEEKLY, 0, "Default"), (EVENT_WEEKLY, EVENT_LEVEL, "UserEvent")]:
        for name, stat, goals, picture, titles, description in table:
            records.append(contract(name, "Weekly", stat, goals, WEEKLY_FAVOURS, level, mode))
            describe(name, picture, titles, description)
    write_config("contracts", {"contractsShowLevel": SHOW_LEVEL, "contractsUnlockLevel": UNLOCK_LEVEL,
                               "contractsUpdateInterval": 1, "contractItems": records})


def write_shop():
    items = []
    for name, price, level, prize, picture, title, description in SHOP:
        items.append({"name": name, "type": "ShopGridItem", "purchaseType": "Resource", "prereqs": [level_reached(level)] if level else [],
                      "resourceType": "Contract", "resourceCost": str(price), "rewards": [prize]})
        if title:
            update_sprites({f"shop_icon_{name}": picture})
            update_texts({f"ShopItemName_{name}": title, f"ShopItemDescription_{name}": description})
    write_config("contractshop", {"panelDescriptionKey": "ContractShopDescription", "items": items})


if __name__ == "__main__":
    update_texts(TEXTS)
    write_contracts()
    write_shop()
