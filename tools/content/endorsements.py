#!/usr/bin/env python3
"""Writes the endorsements and their skills."""

import re

from economy import STAT_DENOMINATOR
from tables import update_sprites, update_texts, write_config


def floors(side, *numbers):
    return [f"investment_{side}_{number}" for number in numbers]


# Each group: its name, its line, the side that it backs, and its skills in order: title, icon, effect, options and
# the cost of each level. A group's last skill is its super skill.
GROUPS = {
    "grassroots": ("The Grassroots", "They have folding tables, and they are not afraid to use them.", None, [
        ("Family Recipes", "pie", "InvestmentBonus", {"percent": 100, "investments": floors("default", 1, 2)}, [1] * 5),
        ("Early Birds", "stopwatch", "InvestmentTime", {"percent": -10, "investments": floors("default", 3, 4)}, [1, 1, 2, 2]),
        ("Borrowed Chairs", "folding_chair", "InvestmentCost", {"percent": -15, "investments": floors("default", 1, 2, 3, 4)}, [1, 2, 2, 3]),
        ("Word of Mouth", "speech_bubble", "InvestmentBonusByInvestmentAmount",
         {"percent": 1, "source": "investment_default_1", "investments": floors("default", 3, 4)}, [5]),
    ]),
    "labor": ("The Volunteers' Union", "Unpaid, organised, and on a break.", None, [
        ("Sign-Up Sheet", "clipboard", "AddGameplayStat", {"stat": "staffers", "bonus": 2}, [1] * 5),
        ("Free Doughnuts", "donut", "MultiplyGameplayStat", {"stat": "staffer_bonus", "percent": 50}, [1, 1, 2, 2, 3]),
        ("Buddy System", "hard_hat", "StaffersByInvestmentAmount", {"source": "investment_default_2", "bonus": 1, "count": 25}, [3]),
        ("Solidarity", "crowd", "StafferBonusByInvestmentAmount", {"source": "investment_default_3", "percent": 1}, [6]),
    ]),
    "celebrity": ("The Almost Famous", "You have seen them in something.", None, [
        ("Autograph Hand", "sunglasses", "MultiplyGameplayStat", {"stat": "click_bonus", "percent": 50}, [1, 1, 1, 2, 2]),
        ("Fan Club", "camera", "MultiplyGameplayStat", {"stat": "investment_bonus_from_prestige_percent", "percent": 10}, [2, 2, 3, 3, 4]),
        ("Awards Season", "top_hat", "InvestmentBonusByTrophyCount", {"percent": 5, "investments": floors("default", 1, 2, 3, 4)}, [3]),
        ("Entourage", "plane", "InvestmentBonusByStafferAmount", {"percent": 5, "investments": floors("default", 3, 4)}, [6]),
    ]),
    "media": ("The Downtown Press", "Strong opinions, small apartments.", "city", [
        ("Hot Takes", "newspaper", "InvestmentBonus", {"percent": 50, "investments": floors("city", 1, 2, 3)}, [1, 1, 2, 2, 3]),
        ("Breaking News", "television", "InvestmentTime", {"percent": -10, "investments": floors("city", 4, 5, 6)}, [2, 2, 3]),
        ("Press Passes", "microphone", "InvestmentCost", {"percent": -15, "investments": floors("city", 4, 5, 6)}, [2, 2, 3]),
        ("Front Page", "laptop", "InvestmentBonus", {"percent": 200, "investments": floors("city", 4, 5, 6)}, [8]),
    ]),
    "business": ("The Feed Store Council", "Nothing happens in this county until they have had coffee.", "country", [
        ("Handshake Deals", "handshake", "InvestmentBonus", {"percent": 50, "investments": floors("country", 1, 2, 3)}, [1, 1, 2, 2, 3]),
        ("Up Before Dawn", "tractor", "InvestmentTime", {"percent": -10, "investments": floors("country", 4, 5, 6)}, [2, 2, 3]),
        ("Cousin's Discount", "cowboy_hat", "InvestmentCost", {"percent": -15, "investments": floors("country", 4, 5, 6)}, [2, 2, 3]),
        ("Bumper Crop", "corn", "InvestmentBonus", {"percent": 200, "investments": floors("country", 4, 5, 6)}, [8]),
    ]),
}
# The levels that a group needs before each of its skills opens.
GATES = [0, 0, 3, 7]


def skill_name(title):
    return re.sub(r"\W+", "_", title.lower().replace("'", ""))


def skill(group, position, title, effect, options, levels):
    gate = GATES[position]
    return {"name": skill_name(title), "type": "super" if position == len(GATES) - 1 else "basic", "levels": levels,
            "prereqs": [{"type": "endorsementAmount", "string": group, "int": gate}] if gate else [],
            "effectType": "Endorsement" + effect, "effectOptions": options}


def main():
    groups, texts, sprites = [], {}, {}
    for group, (name, line, side, skills) in GROUPS.items():
        groups.append({"name": group, "prereqs": [{"type": "hasAlignment", "string": side}] if side else [],
                       "skills": [skill(group, i, title, *rest) for i, (title, _, *rest) in enumerate(skills)]})
        texts[f"endorsement_name_{group}"] = name
        texts[f"endorsement_desc_{group}_influencer"] = line
        for title, icon, *_ in skills:
            texts[f"endorsement_skill_{skill_name(title)}"] = title
            sprites[f"endorsement_skill_icon_{skill_name(title)}"] = f"object_{icon}"
    write_config("endorsements", {"pointsBase": "20", "pointsGrowth": str(STAT_DENOMINATOR * 3 // 2), "pointsMax": 110,
                                  "endorsements": groups})
    update_texts(texts)
    update_sprites(sprites)


if __name__ == "__main__":
    main()
