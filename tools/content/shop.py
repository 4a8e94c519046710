"""The main game's shop, bundles, sales, surprise boxes and bank account."""

from tables import update_sprites, update_texts, write_config

HOUR = 3600
DAY = 24 * HOUR
BALLOT_BOXES = {"common": "Town Ballot Box", "rare": "State Ballot Box", "epic": "National Ballot Box",
                "legendary": "Landslide Ballot Box"}

texts = {}
sprites = {}
items = []
bundles = []


def reward(kind, **parameters):
    return {"type": kind, "parameters": parameters}


def gold(amount):
    return reward("Resource", resourceType="Premium", resourceAmount=str(amount))


def warp(seconds):
    return reward("TimeWarp", period=seconds)


def boxes(grade, count=1, **more):
    return reward("PoliticianGachaBoxPull", name=f"politician_box_{grade}", count=count, **more)


def surprise(box, pulls):
    return reward("SurpriseBoxPull", boxName=box, pullAmount=pulls)


def level(number):
    return {"type": "statValue", "statType": "saved_all_max", "statName": "candidate_elected", "bigInt": str(number)}


def age(seconds, reached):
    return {"type": "timer", "gameMode": "Default", "string": "createdAt", "int": seconds, "bool": reached}


def first_days(count):
    return age(count * DAY, False)


def bought(bundle_name, done=True):
    return {"type": "counter", "gameMode": "Default", "string": f"IAPPurchase_{bundle_name}", "int": 1, "bool": done}


SATURDAY = {"type": "dayOfTheWeek", "int": 0, "bool": True, "date": "2026-01-01T00:00:00"}
POLITICIANS = level(8)


# A warp pays a floor collected by tap only up to what the floor holds.
WAITS_FOR_TAP = " A floor collected by tap waits for your tap."


def item(name, title, blurb, icon, colour, rewards=(), price=0, kind="ShopGridItem", paid="Resource", info="", **more):
    cost = {"resourceType": "Premium", "resourceCost": str(price)} if price else {}
    items.append({"name": name, "type": kind, "purchaseType": paid, **cost, "rewards": list(rewards), **more})
    texts.update({f"ShopItemName_{name}": title, f"ShopItemDescription_{name}": blurb})
    if info:
        texts[f"ShopItemInfo_{name}"] = info
    sprites[f"shop_icon_{name}"] = icon
    sprites[f"shop_background_{name}"] = f"{'banner' if 'featureOrder' in more else 'backdrop'}_{colour}"


def bundle(name, dollars, rewards, prereqs=(), once=False):
    """A product id names its price tier: one for each dollar up to 50, then one for every five."""
    tier = dollars if dollars <= 50 else 50 + (dollars - 50) // 5
    product = f"t{tier:02}_{name.removeprefix('IAPBundle_').lower()}"
    bundles.append({"name": name, "type": "Consumable", "analyticsType": "bundle" if len(rewards) > 1 else "currency",
                    "androidProductId": product, "iOSProductId": product, "webProductId": product,
                    "realMoneyValue": dollars * 100 - 1,
                    "prereqs": [*prereqs, *([bought(name, False)] if once else [])], "rewards": rewards})


def bundle_item(name, title, blurb, icon, colour, dollars, rewards, prereqs=(), once=False, **more):
    bundle(name, dollars, rewards, prereqs, once)
    item(name, title, blurb, icon, colour, paid="IAP", iapBundleName=name, prereqs=list(prereqs), **more)


def featured():
    bundle_item("IAPBundle_starter", "Starter Kit", "300 Gold and 4 hours of income. Once only.", "bundle_starter",
                "teal", 2, [gold(300), warp(4 * HOUR)], [first_days(3)], once=True, kind="ShopFixedDateGridItem", featureOrder=1)
    texts["ShopItemNotification_IAPBundle_starter"] = "Your Starter Kit is about to leave the shelf."
    bundle_item("IAPBundle_time", "The Long Weekend", "400 Gold and 2 days of income. You earned a break.", "bundle_time",
                "blue", 5, [gold(400), warp(2 * DAY)], featureOrder=2)
    bundle_item("IAPBundle_dream_team", "Dream Team", "600 Gold, 10 cards from the State Ballot Box and 3 from the National Ballot Box.", "bundle_dream_team",
                "purple", 10, [gold(600), boxes("rare", 10), boxes("epic", 3)], [POLITICIANS], featureOrder=3)
    bundle_item("IAPBundle_presidential", "Presidential Suite", "3,000 Gold and a week of income. Towels included.",
                "bundle_presidential", "orange", 20, [gold(3000), warp(7 * DAY)], featureOrder=4)


def boosts():
    item("IAPBundle_FreeDailyGacha", "Fan Mail", "A free surprise every {{cooldown}}.", "surprise_small", "pink",
         [surprise("free_daily_box", 1)], kind="ShopFreeDailyItem", paid="Free", cooldownDuration=20 * HOUR)
    item("SpellAllInvestmentBonusX1", "Media Blitz", "All floors earn double for 4 hours.", "spell_cash", "green",
         [reward("Spell", name="SpellAllInvestmentBonusX1")], 20, "ShopStackeableAndTimedGridItem", alwaysVisible=True,
         info="Your face on every screen in town. Buy it again and another 4 hours are added.")
    item("Supervisors", "Supervisors", "Hire somebody to stand behind people.", "object_clipboard", "teal", price=15,
         paid="SpellGroup", spellGroupName="supervisors")
    item("ContractShop", "The Back Room", "Call in the Favours that your contracts earn.", "feature_contract_shop", "pink",
         paid="ContractGroup", prereqs=[level(6)])
    item("TimeWarp1Hour", "Long Lunch", "1 hour of income." + WAITS_FOR_TAP, "feature_time_warp_1", "blue",
         [warp(HOUR)], 10)
    item("TimeWarp8Hours", "Recess", "8 hours of income." + WAITS_FOR_TAP, "feature_time_warp_2", "blue",
         [warp(8 * HOUR)], 60,
         saleOverride={"prereqs": [SATURDAY], "saleCost": "45"})
    item("TimeWarp1Day", "Filibuster", "A day of income." + WAITS_FOR_TAP, "feature_time_warp_3", "blue",
         [warp(DAY)], 120,
         "ShopTimedGridItem", CountdownTimeForTimedItem=8 * HOUR, info="Even a filibuster needs 8 hours to get its voice back.")
    item("Honeymoon", "Honeymoon", "2 days of income. First week only.", "object_balloon", "pink", [warp(2 * DAY)], 240,
         "ShopFixedDateGridItem", prereqs=[first_days(7)], saleOverride={"prereqs": [first_days(7)], "saleCost": "180"})
    item("BankedPrestige", "Farewell Rumour", "Get your waiting Followers. Keep everything.", "resource_prestige", "purple",
         [reward("BankedPrestige")], 100, prereqs=[level(10)])
    item("RaffleTicket", "Raffle Ticket", "One surprise a day. You run the raffle.", "object_ballot", "green",
         [surprise("free_daily_box", 1)], kind="ShopTimedGridItem", resourceType="Points", resourceCost="1000000000",
         CountdownTimeForTimedItem=DAY)
    item("LostLuggage", "Lost Luggage", "Three surprises from the tour bus.", "surprise_large", "orange",
         [surprise("investment_speed_boost_box", 3)], 50, isNew=True)


def talent_scout():
    offers = [("common", 10, 30, "Local Hopefuls"), ("rare", 4, 50, "Rising Names"), ("epic", 2, 90, "Big Beasts"),
              ("legendary", 1, 150, "Living Legend")]
    item("TalentScout", "Talent Scout", "A new tip every 6 hours.", "box_rare", "purple",
         [boxes(grade, count, baseCost=str(cost)) for grade, count, cost, _ in offers], 30, "ShopScalableGridItem",
         prereqs=[POLITICIANS], info="The scout has a new tip every 6 hours. Each purchase raises the price until then.")
    for grade, count, _, title in offers:
        box = f"politician_box_{grade}"
        texts[f"ShopItemName_{box}"] = title
        # A box of a grade holds cards below it too, so it is named rather than its grade promised.
        texts[f"ShopItemDescription_{box}"] = f"{count} card{'s' if count > 1 else ''} from the {BALLOT_BOXES[grade]}."
        sprites[f"item_icon_{box}"] = f"box_{grade}"
    write_config("shopscalableboxes", {"boxes": [{"boxName": "TalentScout", "loopTime": 6 * HOUR}]})


def keepsakes():
    for name, owned, title, blurb, icon, price in [
        ("ChiefOfStaff", "chief_of_staff", "Chief of Staff", "Adds 3x speed to the all-hands rush. For good.", "object_tie", 400),
        ("EnergyDrink", "energy_drink", "Energy Drink", "The all-hands rush can hold 15 s longer.", "item_energy_drink", 150),
        ("PrimeTimeSlot", "prime_time_slot", "Prime Time", "A bigger bonus from ads. For good.", "object_television", 500),
        ("LuckyHorseshoe", "lucky_horseshoe", "Horseshoe", "All floors earn 25% more. For good.", "item_lucky_horseshoe", 200),
        ("CampaignPlaybook", "campaign_playbook", "Playbook", "One more staffer. For good.", "item_playbook", 80),
    ]:
        item(name, title, blurb, icon, "orange", [reward("Item", name=owned)], price)


def gold_packs():
    packs = [(1, 100, "Tip Jar"), (5, 550, "Passed Hat"), (10, 1200, "Fundraiser"), (20, 2600, "Gala Dinner"),
             (50, 7000, "War Chest"), (100, 15000, "The Treasury")]
    for size, (dollars, amount, title) in enumerate(packs, 1):
        bundle_item(f"IAPBundle_premium_{dollars * 100 - 1}", title, f"<font=display><size=44>{amount:,} Gold</size></font>",
                    f"shop_gold_{size}", "gold", dollars, [gold(amount)])
    item("OfferWall", "Odd Jobs", "Do a sponsor a favour. Get Gold.", "feature_offer_wall", "gold", paid="OfferWall")


def surprises():
    prizes = [  # The two weights are the free box's and the luggage's.
        ("coins", "3 Gold", "shop_gold_1", "common", gold(3), 30, 0),
        ("coffee_break", "15 minutes of income", "feature_time_warp_1", "common", warp(900), 26, 20),
        ("purse", "10 Gold", "shop_gold_2", "uncommon", gold(10), 16, 24),
        ("afternoon", "2 hours of income", "feature_time_warp_2", "uncommon", warp(2 * HOUR), 12, 26),
        ("pack", "1 hour time warp to keep", "bundle_time", "rare", reward("TimeWarpPack", string="TimeWarpPack1Hour"), 7, 14),
        ("envelope", "25 Gold", "shop_gold_3", "rare", gold(25), 5, 9),
        ("night", "8 hours of income", "feature_time_warp_3", "epic", warp(8 * HOUR), 3, 5),
        ("jackpot", "100 Gold", "shop_gold_5", "legendary", gold(100), 1, 2),
    ]
    for name, title, icon, *_ in prizes:
        texts[f"SurpriseItemName_{name}"] = title
        sprites[f"surpriseItem_iconUi_{name}"] = icon
    write_config("surprise_items", {"surpriseItems": [{"name": p[0], "rarity": p[3], "rewards": [p[4]]} for p in prizes]})
    write_config("surprise_boxes", {"surpriseBoxes": [
        {"name": box, "items": [{"name": p[0], "pullProbability": p[column], "prereqs": []} for p in prizes if p[column]]}
        for box, column in (("free_daily_box", 5), ("investment_speed_boost_box", 6))]})


def sale(name, headline, prereqs, title, blurb, icon, dollars, rewards, gift=0, extra=(), once=True):
    offer = f"IAPBundle_{name}"
    bundle(offer, dollars, rewards, once=once)
    texts.update({f"GameSaleTitle_{name}": headline, f"OfferPopupSubTitle_{offer}": title, f"GameSaleDescription_{offer}": blurb})
    sprites.update({f"game_sale_icon_{offer}": icon, f"sale_icon_{name}": "feature_sale"})
    claim = [{"type": "Claim", "claimableRewards": [gold(gift)]}] if gift else []
    return {"name": name, "prereqs": prereqs, "bottom_sprite": "crowd_strip",
            "saleItems": [{"type": "IAP", "iapBundles": [offer]}, *claim, *extra]}


def chain(name, title, *sales, kind="limited"):
    texts.update({f"GameSaleChainTitle_{name}": title, f"GameSaleChainProgress_{name}": "Deal {{progress}}"})
    return {"name": name, "type": kind, "sales": list(sales)}


def sales():
    texts.update({"GameSaleDescription_recess": "Recess, 25% off", "GameSaleDescription_luggage": "Lost Luggage",
                  "SurfacingSaleTitle_press_junket": "Stop the Press", "SurfacingSaleTitle_bus_tour": "All Aboard"})
    sprites.update({"game_sale_icon_recess": "feature_time_warp_2", "game_sale_icon_luggage": "surprise_large"})
    to_shop = {"type": "Shop", "action": "GoToShop", "shopHighlights": ["recess", "luggage"]}
    deputy = reward("Item", name="deputy_chief")
    chains = [
        chain("rising_star", "Rising Star",
              sale("nbp2_499", "Every landslide starts with a pebble", [first_days(4)], "Grassroots Pack",
                   "700 Gold and a Deputy Chief of Staff for a faster all-hands rush.", "bundle_grassroots", 5, [gold(700), deputy], 10),
              sale("nbp2_999", "People are starting to talk", [first_days(7), bought("IAPBundle_nbp2_499")], "Media Pack",
                   "1,500 Gold and 5 cards from the National Ballot Box.", "bundle_media", 10, [gold(1500), boxes("epic", 5)], 25),
              sale("nbp2_1999", "The big donors have noticed", [first_days(10), bought("IAPBundle_nbp2_999")], "Lobbyist Pack",
                   "3,200 Gold and 2 cards from the Landslide Ballot Box.", "bundle_lobbyist", 20, [gold(3200), boxes("legendary", 2)], 50),
              kind="regular"),
        chain("last_chance", "Last Call",
              sale("nbp2_499_lastChance", "The polls are about to close", [first_days(6), bought("IAPBundle_nbp2_499", False)],
                   "Recount Pack", "800 Gold and a Deputy Chief of Staff for a faster all-hands rush.", "bundle_grassroots", 5,
                   [gold(800), deputy], 10)),
        chain("saturday", "Super Saturday",
              sale("super_saturday", "Democracy never rests. You can.", [SATURDAY], "Weekend Pack",
                   "650 Gold and a day of income.", "bundle_time", 5, [gold(650), warp(DAY)], extra=[to_shop], once=False)),
    ]
    pool = [sale("press_junket", "Good news costs less than you think", [], "Press Junket", "250 Gold and 12 hours of income.",
                 "bundle_media", 2, [gold(250), warp(12 * HOUR)], once=False),
            sale("bus_tour", "Forty towns, one speech", [], "Bus Tour", "600 Gold and 8 cards from the State Ballot Box.",
                 "bundle_roadshow", 5, [gold(600), boxes("rare", 8)], once=False)]
    write_config("game_sales", {"prereqs": [{"type": "gameMode", "string": "Default"}, level(12), age(HOUR // 2, True)],
                                "interstitialCooldown": DAY, "saleChains": chains,
                                "surfacingSales": {"name": "surfacing", "sales": pool}})


def bank():
    account = "banked_premium"
    deposits = {"FirstTimeProgressLevel": 20, "AdViewSuccess": 10, "AscensionAdViewSuccess": 15, "DailyChallengeSuccess": 5}
    bundle("IAPBundle_offshore", 3, [reward("BankAccountWithdrawal", name=account)])
    write_config("banks", {"prereqs": [], "accounts": [{
        "name": account, "resourceType": "Premium", "limit": "900", "gameMode": "Default", "showToaster": True,
        "dayOfTheWeekToReset": 1, "resetHour": "2026-01-01T10:00:00", "levelToShow": 13, "levelToUnlock": 16,
        "minAmountGoldToPurchase": 300, "iapBundleName": "IAPBundle_offshore", "prereqs": [],
        "deposits": [{"type": kind, "amount": str(amount)} for kind, amount in deposits.items()]}]})
    sprites.update({f"bank_account_icon_{account}": "feature_offshore", f"bank_account_banner_{account}": "shop_offshore_3",
                    f"bank_account_icon_{account}_disabled": "feature_offshore_disabled"})
    sprites.update({f"bank_account_banner_{step}_{account}": f"shop_offshore_{step}" for step in range(4)})


def main():
    for section in (featured, boosts, talent_scout, keepsakes, gold_packs, surprises, sales, bank):
        section()
    write_config("shop", {"items": items})
    write_config("iap", {"bundles": bundles, "retiredBundles": []})
    write_config("carousel", {"scrollSpeed": 0.02, "interactionDelay": 8, "scrollDelay": 6, "itemWidth": 1024,
                              "items": [entry["name"] for entry in items if "featureOrder" in entry]})
    update_texts(texts)
    update_sprites(sprites)


if __name__ == "__main__":
    main()
