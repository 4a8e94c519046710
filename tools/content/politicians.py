"""Writes the politicians' cards, their recipes and the boxes that they come in."""

import json
from pathlib import Path

from career import STARTERS, write_figure
from tables import ASSETS, update_sprites, update_texts, write_config

UNLOCK_LEVEL = 8
COLLECTION_LEVEL = 14
SIDES = {"all": "All", "neutral": "Ground", "city": "City", "country": "Country"}


def floors(percent, label, *names):
    """The list is what the effect targets; the single name only keys the text of the bonus."""
    investments = [f"investment_{name}" for name in names]
    options = {"investments": investments, "investment": investments[0], "percent": percent}
    return "MultiplyInvestmentBonus", options, f"{label} income"


def income(percent, side="all"):
    label = f"{SIDES[side]} floors' income"
    return "MultiplyAlignmentInvestmentBonus", {"alignment": side, "percent": percent}, label


def discount(percent):
    return "MultiplyAlignmentInvestmentCost", {"alignment": "all", "percent": -percent}, "Discount on all floors"


def haste(percent):
    return "MultiplyAlignmentInvestmentTime", {"alignment": "all", "percent": -percent}, "Shorter wait on all floors"


def staffers(amount):
    return "AddStaffers", {"amount": amount}, "Extra staffers"


# The bonus of one level. The sides mirror each other, so that neither is the better choice.
CARDS = {
    "common": {
        "paige_turner": floors(10, "Think Tank and Spin Studio", "city_3", "city_4"),
        "parker_meter": floors(10, "Gallery Gala and Poll Vault", "city_5", "city_6"),
        "connie_dough": income(15, "neutral"),
        "lane_spokes": floors(10, "Espresso Caucus and Podcast Loft", "city_1", "city_2"),
        "barney_door": floors(10, "Dark Horse Stables and Cash Cow Ranch", "country_5", "country_6"),
        "patty_pan": income(15, "neutral"),
        "cole_slaw": floors(10, "Straw Poll Coop and Bandwagon Garage", "country_3", "country_4"),
        "fern_furrow": floors(10, "Grassroots Nursery and Pork Barrel Works", "country_1", "country_2"),
    },
    "rare": {"phil_ibuster": staffers(5), "rita_zoning": discount(2), "otto_complete": income(6, "city"),
             "sheriff_tally": income(6, "country"), "chuck_wagon": discount(2), "bea_keeper": staffers(5)},
    "epic": {"skye_scraper": income(12, "city"), "judge_overrule": haste(3), "amira_mendment": income(10),
             "major_maize": income(12, "country"), "rhoda_bull": haste(3), "doc_weathervane": income(10)},
    "legendary": {"mayor_evermore": income(30, "city"), "vera_majority": income(25),
                  "granny_ballot": income(30, "country"), "senator_oldgrowth": income(25)},
}

WOMEN = {"paige_turner", "connie_dough", "patty_pan", "fern_furrow", "rita_zoning", "bea_keeper", "skye_scraper",
         "amira_mendment", "rhoda_bull", "vera_majority", "granny_ballot"}

# Gold for each level reached so far, and the copies of levels 2, 3 and so on.
RECIPES = {"common": (4, [2, 3, 5, 8, 12, 16, 20, 25, 30, 40, 50]), "rare": (8, [2, 3, 4, 6, 8, 12, 16, 20, 25]),
           "epic": (15, [2, 2, 3, 4, 6, 8, 12]), "legendary": (30, [2, 2, 2, 3, 4])}

# The name, the run of commons that forces a better card, and the weight of one card of each rarity.
BOXES = {"common": ("Town Ballot Box", 4, (36, 12, 3, 1)), "rare": ("State Ballot Box", 3, (20, 14, 6, 2)),
         "epic": ("National Ballot Box", 2, (10, 10, 8, 3)), "legendary": ("Landslide Ballot Box", 0, (0, 4, 8, 9))}

TEXTS = {
    "politician_panel_title": "Choose Your Candidate",
    "politician_button": "Team",
    "politician_level": "Lv. {{level}}",
    "politician_level_caption": "Level",
    "politician_max": "MAX",
    "politician_bonus": "Bonus: {{effect}}",
    "politician_use": "Use",
    "politician_run": "Run!",
    "politician_upgrade": "Upgrade",
    "politician_copies": "Cards for the next level",
    "politician_double_hint": "The bonus counts double while this politician is running.",
    "MaxedOutStar": "Top level",
    "politician_dialog_upgradeText": "Upgrade {{name}} to level {{level}} for {{cards}} {{cards|card|cards}} and "
                                     "{{price}}?",
    "politician_dialog_upgradeTextCards": "Upgrade {{name}} to level {{level}} for {{cards}} {{cards|card|cards}}?",
    "politician_dialog_acceptText": "Upgrade",
    "politician_dialog_cancelText": "Not yet",
    "politician_dialog_errorText": "We are short of {{resourceType}}. Upgrades do not pay for themselves.",
    "politician_pending_pulls_alert": "Politicians are queuing round the block to meet you! Tap <b>Team</b> to let them in.",
    "Cant_Use_Politician_Title": "Wrong Side of the Aisle",
    "Cant_Use_Politician_Description": "This campaign belongs to {{side}}. You can switch sides when you retire.",
    "politician_summary_dialog_title": "Politicians",
    "politician_summary_dialog_description_panel_title": "Build your dream team",
    "politician_summary_dialog_description_panel_desc":
        "Every seat that you win for the first time earns <b>cards</b> from a ballot box. Each politician of your side "
        "adds a bonus, and the one who is running counts <b>double</b>. Spare cards and a little Gold buy the next "
        "level. Your team stays with you when you retire.",
    "politician_effect_desc_MultiplyAlignmentInvestmentBonus": "more income",
    "politician_effect_desc_MultiplyAlignmentInvestmentCost": "lower prices",
    "politician_effect_desc_MultiplyAlignmentInvestmentTime": "shorter waits",
    "politician_effect_desc_AddStaffers": "more staffers",
    "rarity_name_none": "Prize",
    "GachaBoxName_founders_box": "Founders' Box",
    "gachabox_name_founders_box": "Founders' Box",
    "gacha_box_button": "Box",
    "gacha_box_reveal_title": "The Results Are In!",
    "gacha_box_reveal_continue": "Continue",
    "gacha_box_complete": "The box is empty and the grand prize is yours!",
    "gacha_box_completion_info": "Empty the box to win the grand prize.",
    "gacha_box_view_content": "See what was inside",
    "gacha_box_watch_and_pull": "Watch",
    "gacha_box_watch_and_pull_ready": "Watch a video and pay {{amount}} {{resource}} for a pull that is Rare or better.",
    "gacha_box_watch_and_pull_wait": "The next lucky pull is ready in {{duration}}.",
    "gacha_box_item_effects": "Your bonus: {{effects}}",
    "gacha_box_item_effects_empty": "Pull one to get its bonus.",
    "gacha_box_item_rewards": "Gives {{rewards}}",
    "PullAmountLabel": "x{{amount}}",
    "PullMaxLabel": "Max",
    "PullCostLabel": "Pull {{count}} for {{cost}}",
}


def read_cast():
    """The name and the blurb of every figure."""
    rows = (line.split(" | ") for line in (Path(__file__).parents[1] / "art" / "cast.txt").read_text().splitlines())
    return {row[0]: row[1:3] for row in rows if len(row) > 2}


def reached(level):
    return [{"type": "statValue", "statType": "saved_all_max", "statName": "candidate_elected", "bigInt": str(level)}]


def gold(amount):
    return {"type": "Resource", "parameters": {"resourceType": "Premium", "resourceAmount": str(amount)}}


def recipe(rarity, price, copies):
    costs = [[gold(price * level), {"type": "Item", "parameters": {"itemType": "Politician", "count": count}}]
             for level, count in enumerate([0] + copies)]
    return {"name": rarity, "maxLevel": len(costs), "costs": costs}


def box_item(name, rarity, count):
    return {"name": name, "rarity": rarity.title(), "count": count,
            "rewards": [{"type": "Item", "parameters": {"name": name, "count": 1}}]}


def box_items(counts):
    return [box_item(name, rarity, count) for rarity, count in reversed(list(zip(CARDS, counts))) for name in CARDS[rarity] if count]


def boxes():
    prize = {"name": "founders_prize", "rarity": "Legendary", "count": 1, "rewards": [gold(500)]}
    founders = {"name": "founders_box", "type": "Common", "costs": [gold(20)], "forceNonCommonPull": 3,
                "completionItem": prize, "boxItems": box_items((5, 3, 2, 1))}
    return [founders] + [{"name": f"politician_box_{grade}", "type": "Unlimited", "forceNonCommonPull": run,
                          "boxItems": box_items(weights)} for grade, (_, run, weights) in BOXES.items()]


def cards(cast):
    """Each card's item and its description."""
    for name in STARTERS:
        side, gender = name.split("_")
        yield {"name": name, "type": "Candidate", "rarity": "common", "alignment": side, "gender": gender,
               "isNonStar": True}, cast[name][1]
    for rarity, bonuses in CARDS.items():
        for name, (effect, options, label) in bonuses.items():
            side, blurb = cast[name][1].split(". ", 1)
            yield {"name": name, "type": "Politician", "rarity": rarity, "alignment": side.lower(),
                   "gender": "female" if name in WOMEN else "male",
                   "effects": [{"effectType": effect, "effectOptions": options}]}, f"{blurb} <b>{label}.</b>"


def write_cards():
    """The other items of the file stay as they are."""
    cast, texts, sprites = read_cast(), {}, {}
    items = json.loads((ASSETS / "data/config/items.json").read_text())["items"]
    items = [item for item in items if item["type"] not in ("Politician", "Candidate")]
    for item, description in cards(cast):
        name = item["name"]
        items.append(item)
        texts |= {f"politician_name_{name}": cast[name][0], f"ItemName_{name}": cast[name][0],
                  f"politician_description_{name}": description, f"ItemDescription_{name}": description}
        sprites |= {f"item_icon_{name}": f"portrait_{name}", f"{name}_politician": f"portrait_{name}"}
        write_figure(f"politician_{name}", name)
        if name in STARTERS:
            texts[f"candidate_name_{name}"] = cast[name][0]
        else:
            write_figure(name, name)
    write_config("items", {"items": items})
    update_texts(texts)
    update_sprites(sprites)


def main():
    write_cards()
    write_config("politicians", {"PendingPullAlert": 15, "lockDefaultCandidateLevel": True, "prereqs": reached(UNLOCK_LEVEL),
                                 "Recipes": [recipe(rarity, *terms) for rarity, terms in RECIPES.items()]})
    write_config("gacha_boxes", {"prereqs": reached(COLLECTION_LEVEL), "gachaBoxes": boxes()})
    texts = TEXTS | {f"rarity_name_{rarity}": rarity.title() for rarity in CARDS}
    # A bonus to a few floors is described under the first of them.
    texts |= {f"politician_effect_desc_{effect}_{options['investment']}": "more income"
              for bonuses in CARDS.values() for effect, options, _ in bonuses.values() if "investment" in options}
    sprites = {"gacha_box_icon_founders_box": "box_epic", "icon_alignment_city": "icon_city", "icon_alignment_country": "icon_country"}
    for grade, (title, _, _) in BOXES.items():
        box = f"politician_box_{grade}"
        texts |= {f"GachaBoxName_{box}": title, f"gachabox_name_{box}": title,
                  f"gachabox_pull_desc_event_reward_{box}": f"Cards from the {title}"}
        sprites[f"gacha_box_icon_{box}"] = f"box_{grade}"
    update_texts(texts)
    update_sprites(sprites)


if __name__ == "__main__":
    main()
