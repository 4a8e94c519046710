"""What is sold inside the live events: the shop, its bundles, and the sales."""

from tables import read_config, update_sprites, update_texts, write_config

DAY = 86400
# These come along from the main game's shop.
FROM_HOME = ("SpellAllInvestmentBonusX1", "Supervisors", "BankedPrestige", "ChiefOfStaff", "IAPBundle_premium_")
# By the name of the pack: its time in words, its price and its picture. It is named by its time, as the skip bar
# shows it.
PACKS = {"TimeWarpPack15Minutes": ("15 minutes", 4, 1), "TimeWarpPack1Hour": ("1 hour", 10, 2), "TimeWarpPack4Hours": ("4 hours", 35, 3)}
# The event's day, the title, the price in Gold or in dollars, and how much of the common currency.
DAILY = [(1, "Welcome Wagon", 40, None, 500), (3, "Midweek Boost", 60, None, 750), (5, "Weekend Special", None, 3, 3000),
         (7, "Final Push", 80, None, 1200)]
# Gold, and what it buys of which currency.
LADDER = [(20, 0, 300), (50, 1, 80), (100, 2, 18)]
# From which level, for how much Gold, how much of the uncommon currency.
PARCELS = [(25, 90, 150), (10, 45, 70), (0, 15, 25)]
CURRENCIES = "Event", "EventUncommon", "EventRare"

TEXTS = {
    "UserEventSalesDialog": "Event Deals", "UserEventSalesDialogDescription": "Here today, gone with the event.",
    "UserEventSale_TierItem_TierLabelText": "Step ", "UserEventRequiredTierLabel": "First buy step ",
    "BehaviourStateTextLocked": "Locked", "offer_already_bought": "It is yours!",
    "ConfirmMessage_PurchaseUserEventSaleItem": "Buy <b>{{saleItemName}}</b> for {{resourceCost}} {{resourceType}}?",
    "ConfirmMessage_UseTimeWarpFromPack": "Skip <b>{{timeWarpPack}}</b> ahead and collect <b>${{points}}</b> now?",
    "ConfirmMessage_UseTimeWarpFromPackUpTo": "Skip <b>{{timeWarpPack}}</b> ahead and collect <b>${{points}}</b> now? "
    "Another <b>${{waiting}}</b> waits on the floors that you collect by tap, for your tap.",
    "AlertMessage_TimeWarpPackEndPurchase": "That is all the time we have in stock. Use it up, and I will find more.",
    "ShopItemName_EventDeals": "Event Deals", "ShopItemDescription_EventDeals": "See what is on offer this week.",
}


def resource(kind, count):
    return {"type": "Resource", "parameters": {"resourceType": kind, "resourceAmount": str(count)}}


def level_reached(level):
    return {"type": "statValue", "statType": "saved_all_max", "statName": "candidate_elected", "bigInt": str(level)}


def for_gold(price):
    return {"purchaseType": "Resource", "resourceType": "Premium", "resourceCost": str(price)}


def goods(setting, currency, count):
    return f"{count:,} {setting.currencies[currency][1]}"


def offer_name(setting, day):
    return f"{setting.name}_day_{day}"


def not_bought(counter):
    return [{"type": "counter", "gameMode": "UserEvent", "string": counter, "int": 1, "bool": False}]


def daily_offer(setting, day, title, gold, dollars, count):
    world, name = setting.name, offer_name(setting, day)
    what = f"{goods(setting, 0, count)} for the {setting.box}."
    update_texts({f"{world}_{key}_{name}": text for key, text in {
        "ShopItemName": title, "ShopItemDescription": what, "OfferPopupTitle": title, "OfferPopupSubTitle": goods(setting, 0, count),
        "OfferPopupMessage": "Today only, and only once. I checked.", "OfferPopupDescription": f"Enough to open the {setting.box} {count // 100} times.",
    }.items()} | {f"ShopItemName_{name}": title})
    update_sprites({f"{world}_{key}_{name}": f"resource_{world}_event" for key in ("shop_icon", "offer_popup_icon")})
    terms = {"purchaseType": "IAP", "iapBundleName": name, "prereqs": not_bought(f"IAPPurchase_{name}")} if dollars else \
        {**for_gold(gold), "rewards": [resource(CURRENCIES[0], count)], "prereqs": not_bought(f"{name}_purchased")}
    return {"name": name, "type": "ShopEventFixedDayGridItem", **terms, "fixDayForEventItem": day, "showPopup": True,
            "interstitialCooldown": DAY // 2}


def time_warp_pack(name, duration, price, size):
    count, unit = duration.split()
    update_texts({f"TimeWarpPack_{name}": duration, f"ShopItemName_{name}": f"{count}-{unit.rstrip('s').capitalize()} Skip",
                  f"ShopItemDescription_{name}": f"{duration.capitalize()} of income, kept until you need it."})
    update_sprites({key: f"feature_time_warp_{size}" for key in (name, f"shop_icon_{name}")} | {f"shop_background_{name}": "backdrop_blue"})
    return {"name": name, **for_gold(price), "rewards": [{"type": "TimeWarpPack", "parameters": {"string": name}}]}


def shop(setting):
    return {"items": [*(daily_offer(setting, *offer) for offer in DAILY),
                      {"name": "EventDeals", "purchaseType": "UserEventSalesGroup", "prereqs": [level_reached(5)]},
                      *(time_warp_pack(name, *pack) for name, pack in PACKS.items()),
                      *(item for item in read_config("shop")["items"] if item["name"].startswith(FROM_HOME))]}


def bundles(setting):
    def bundle(day, dollars, count):
        name = offer_name(setting, day)
        return {"name": name, "type": "Consumable", "analyticsType": "event", "gameMode": "UserEvent",
                **{f"{store}ProductId": f"t{dollars:02}_{name}" for store in ("android", "iOS", "web")},
                "realMoneyValue": dollars * 100 - 1, "prereqs": not_bought(f"IAPPurchase_{name}"),
                "rewards": [resource(CURRENCIES[0], count)]}

    return {"bundles": [bundle(day, dollars, count) for day, _, _, dollars, count in DAILY if dollars]
            + [record for record in read_config("iap")["bundles"] if record["name"].startswith(FROM_HOME)]}


def sale(setting, kind, wording, picture, priority, items, start_day, end_day):
    name, (title, line) = f"{setting.name}_{kind}", wording
    update_texts({f"UserEventSale_{name}_Name": title, f"UserEventSale_{name}_Description": line})
    update_sprites({f"UserEventSaleImage_{name}": picture})
    records = []
    for number, (gold, currency, count, prereqs) in enumerate(items, 1):
        item, what = f"{name}_{number}", goods(setting, currency, count)
        key, text = (f"UserEventSale_{name}_TierItem_{item}_Description", what) if kind == "tier" else (f"{name}_{item}", f"{line} {what}.")
        update_texts({f"UserEventSaleItemName_{item}": what, key: text})
        records.append({"name": item, **for_gold(gold), "rewards": [resource(CURRENCIES[currency], count)], "prereqs": prereqs})
    return {"name": name, "type": kind, "userEventTemplateName": setting.name, "startAt": start_day * DAY, "endAt": end_day * DAY,
            "priority": priority, "prereqs": [{"type": "eligibleEventTemplateName", "string": setting.name, "bool": True}, level_reached(5)],
            "saleItems": records}


def write_sales(settings):
    in_event = [{"type": "gameMode", "string": "UserEvent"}]
    parcels = [(gold, 1, count, [level_reached(level)]) for level, gold, count in PARCELS]
    update_texts(TEXTS)
    update_sprites({"shop_icon_EventDeals": "icon_gift"})
    write_config("userEventSales", {
        "prereqs": in_event, "popupTimer": 2 * DAY, "refreshTime": 2,
        "dynamicSales": [sale(one, "dynamic", one.sales[1], "item_gift_basket", 1, parcels, 0, 4) for one in settings],
        "tierSales": [sale(one, "tier", one.sales[0], f"box_{one.name}", 2, [(*rung, []) for rung in LADDER], 0, 7) for one in settings]})
    write_config("usereventsalesbutton", {"levelToShow": 4, "levelToUnlock": 5, "gameMode": "UserEvent", "prereqs": in_event})
