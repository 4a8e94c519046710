"""The names and lines of the live events' worlds. events.py gives them their rules."""

from dataclasses import dataclass
from datetime import datetime


@dataclass
class Setting:
    name: str
    title: str
    promo: str
    farewell: str
    # The common, uncommon and rare currency: singular, plural and a line.
    currencies: list
    # One for every third level.
    seats: str
    # What the City and the Country candidate say for themselves.
    pitches: tuple
    box: str
    # Picture, name and line, in the order of events.GEAR.
    gear: list
    badge: tuple
    # Title, line and object of the upgrades that lift every floor.
    upgrades: list
    recipes: tuple
    gambles: tuple
    # The name and line of the tier sale, then of the dynamic one.
    sales: list
    # Its walkers, `<world>_walker_<name>` in the cast, in the order in which they join the candidate.
    walkers: tuple
    # A world added to a running calendar joins the turn from this day on, so that no earlier run changes its world.
    since: datetime = datetime.min


MOON = Setting(
    "moon", "Mayor of the Moon",
    "The Moon needs a mayor, and the bar is low. So is the gravity. Start a fresh campaign up there and climb the table "
    "for prizes. Your game at home keeps earning.",
    "The Moon has voted, and the dust has settled. Slowly. See you at the next race!",
    [("Cheese", "Cheese", "Mined round the clock and won in elections. It opens the Supply Pod."),
     ("Crystal", "Crystals", "Pressed from cheese. They level up what you wear."),
     ("Comet", "Comets", "Rare and in a hurry. Trade them for time.")],
    "Stowaway, Airlock Monitor, Dust Warden, Crater Captain, Oxygen Auditor, Dome Delegate, Rover Commissioner, "
    "Cheese Inspector, Tide Controller, Eclipse Planner, Sheriff of the Far Side, Speaker of the Crater, "
    "Deputy Mayor of the Moon, Mayor of the Half Moon, Mayor of the Moon, Mayor of the Full Moon, Mayor of All Moons",
    ("Promises the Moon, and can deliver. Wears City gear.", "It is not just a phase. Wears Country gear."),
    "Supply Pod",
    [("boots", "Moon Boots", "One small step ahead in the polls."), ("helmet", "Echo Helmet", "You always hear applause."),
     ("flag", "Stiff Flag", "Waves without any wind."), ("robot", "Intern Bot", "Runs on praise."),
     ("rover", "Pocket Rover", "Sniffs out cheddar."), ("jetpack", "Poll Booster", "What goes up stays up."),
     ("ray_gun", "Charm Ray", "Set to stunning."), ("satellite", "Spin Satellite", "Covers every story from above.")],
    ("Moon Badge", "A keepsake of the race for Mayor of the Moon."),
    [("Low Gravity Promises", "Much easier to keep up.", "balloon"), ("Earthrise Photo", "Your good side, and Earth's.", "camera"),
     ("Freeze-Dried Doughnuts", "Just add volunteers.", "donut"), ("Space Dog Mascot", "Polls better than you.", "dog"),
     ("Radio Silence", "Your best interview yet.", "radio"), ("Lunar Calendar", "Thirteen paydays a year.", "calendar"),
     ("Total Eclipse", "Of the other candidate.", "sunglasses"), ("One Giant Leap", "In the approval ratings.", "rocket")],
    ("Press Some Cheese", "Launch a Crystal", "Ride a Comet"),
    ("Crater Toss", "Meteor Bingo", "Wish on a Comet"),
    [("Three-Stage Rocket", "Each stage lifts you higher than the last."), ("Care Package", "One parcel from Earth, packed for where you stand.")],
    ("colonist", "robot", "local"))

COVE = Setting(
    "cove", "Captain of the Cove",
    "Pirates elect their captain, and they all vote aye. Start a fresh campaign on the island and climb the table for "
    "prizes. Your game at home keeps earning.",
    "The crew has voted, and only two ballots were fired from a cannon. See you at the next race!",
    [("Barrel", "Barrels", "Washed ashore all day and won in elections. They open the Sea Chest."),
     ("Pearl", "Pearls", "Found at the bottom of barrels. They level up what you wear."),
     ("Ruby", "Rubies", "Rare and very red. Trade them for time.")],
    "Castaway, Deck Swabber, Parrot Minder, Knot Inspector, Plank Safety Officer, Lookout General, Keeper of the Limes, "
    "Harbour Delegate, Third Mate, Second Mate, Running Mate, Quartermaster, Halfmaster, Acting Captain, "
    "Captain of the Cove, Commodore, Admiral of the Seven Seats",
    ("Sticks to his promises, and to hulls. Wears City gear.", "Takes no prisoners, only questions. Wears Country gear."),
    "Sea Chest",
    [("compass", "Moral Compass", "Points roughly ahead."), ("hook", "Handshake Hook", "Nobody forgets it."),
     ("map", "Road Map", "Short on roads, long on Xs."), ("parrot", "Spokesparrot", "Trains the new staff."),
     ("spyglass", "Long View", "Spots barrels a mile out."), ("anchor", "News Anchor", "Gives your story weight."),
     ("cutlass", "Budget Cutlass", "Also opens ribbons."), ("hat", "Captain's Hat", "Three corners, all of them yours.")],
    ("Cove Badge", "A keepsake of the race for Captain of the Cove."),
    [("Party Plank", "Stand on it. Do not walk it.", "podium"), ("Jollier Roger", "The focus group wanted a smile.", "flag"),
     ("Citrus for All", "A health plan with zest.", "pie"), ("Sea Dog Mascot", "Knows one trick: aye.", "dog"),
     ("Crow's Nest Polling", "You can see the swing from here.", "magnifier"), ("The Amended Code", "Now with an index.", "scroll"),
     ("Trade Winds Deal", "They blow your way.", "handshake"), ("Ship of State", "Barely leaks at all.", "capitol")],
    ("Scrape the Barrel", "Haggle with a Mermaid", "Bribe the Tide"),
    ("Crab Race", "Shell Game", "Dig at the X"),
    [("Treasure Trail", "Each chest holds the map to a bigger one."), ("Flotsam Find", "One crate off the tide, packed for where you stand.")],
    ("deckhand", "cook", "lookout"))

SETTINGS = [MOON, COVE]

TEXTS = {
    "event_tab_current": "This Week", "event_tab_last": "Last Week", "event_tab_goals": "Goals", "event_tab_badges": "Badges",
    "event_live": "On now!", "event_over": "Finished", "event_go": "Join the Race", "event_leave": "Back to Main Game",
    "event_return": "Back to the Race",
    "event_rewards_title": "Your Prize", "event_rewards_title_missed": "The Prize",
    "event_reward_text_1": "The event is over, and the count is in. You finished in place <b>{{position}}</b>!",
    "event_reward_text_2": "I have put your prizes away for you. Another race has already begun!",
    "event_epic_points_header": "Epic Points: {{awarded}} of {{total}}",
    "epic_points_desc_next_award": "Reach level {{level}} to win {{points}} more Epic Points.",
    "epic_points_desc_complete": "You have won every Epic Point of this event!",
    "event_resources_exchange": "Workshop", "CollectAmountLabel": "Collect {{amount}}",
    "DialogTitle_UserEventResourceDialog": "Local Goods",
    "event_crafting_button": "Craft", "event_crafting_intro": "Trade the local goods up, and improve what you wear.",
    "EventProgressionLeaderboardNoLeaderboard": "This one is just for fun: nobody keeps score.",
    "EventProgressionLeaderboardLoadingInfo": "Counting the ballots…",
    "EventProgressionLeaderboardNoInfo": "Not on the table yet. Win one election in the event to take a place, and every place wins a prize.",
    "EventProgressionLeaderboardNoInfoEnded": "No place on the table this time. Win an election in the next event for a prize.",
    "EventProgressionLeaderboardNoRewards": "No prize at this place.",
    "LeaderboardCurrentPosition": "Place {{position}}: {{tier}}", "LeaderboardFinishPosition": "Finished {{position}}: {{tier}}",
    "LeaderboardLevel": "Level {{level}}", "LeaderboardTierRewards": "{{prizes}}.",
    "LeaderboardRewardsActive": "Your bonus runs for {{timeLeft}}", "LeaderboardRewardsExpired": "Your bonus has run out",
    "DialogTitle_GamblingDialog": "Games of Chance", "gambling_button": "Luck", "gambling_play": "Play",
    "gambling_intro": "Every play wins something. The odds are as printed.",
    "gamble_recipe_amount": "×{{amount}}", "gamble_odds": "{{percent}}% TO WIN {{amount}}",
    "EnchantmentButtonLabelEquip": "Equip", "EnchantmentButtonLabelEquiped": "Worn",
    "equip_enchant": "Equip", "equipped_enchant": "Worn", "enchant_level": "Lv. {{level}}",
    "AlertTitle_CannotEquip": "Can't equip item", "AlertMessage_CannotEquip": "This item can be only used by a {{requirement}}",
    "enchant_help_title": "Dress for the Job",
    "enchant_help_subtitle_0": "Collect", "enchant_help_text_0": "Every copy from the box adds its bonus.",
    "enchant_help_subtitle_1": "Equip", "enchant_help_text_1": "The one piece you wear counts three times.",
    "enchant_help_subtitle_2": "Level up", "enchant_help_text_2": "In the workshop. Its level multiplies it.",
    "enchantmentcrafting_title": "Level Up Your Gear", "level_up": "Level up",
    "enchantment_level_crafting": "LEVEL {{level}}", "enchantment_maxlevelitem_crafting": "MAX LEVEL",
    "enchantment_recipe_description": "Spend {{cost}} to raise its bonus for the rest of the event.",
    "enchantment_recipe_maxed": "It does not get any better than this.",
    "notequipped_label": "Wear a piece of equipment to level it up.", "notequipped_button": "Choose",
}

SPRITES = {
    "green_circle": "icon_check", "gray_circle": "icon_lock", "gray_small_circle": "icon_dot",
    "empty_equipment": "feature_equipment", "enchant_male": "icon_male", "enchant_female": "icon_female",
    "enchant_conservative": "icon_city", "enchant_liberal": "icon_country",
}
