"""Writes the candidate's career: seats, milestones, scenery and the figures that stand in it."""

from tables import update_sprites, update_texts, write_config, write_file

STARTERS = ["city_male", "city_female", "country_male", "country_female"]

SEATS = """Concerned Citizen, Dog Catcher, Hall Monitor, Block Captain, Bake Sale Treasurer, Library Trustee,
Parking Commissioner, School Board Member, Pothole Inspector, Parade Marshal, Fence Viewer, Town Clerk, Council Member,
Council Chair, Deputy Mayor, Mayor, Mayor of a Bigger Town, County Auditor, County Assessor, County Commissioner,
Water Board Chair, County Executive, Party Delegate, Keynote Speaker, State Representative, Assistant to the Whip,
State Whip, State Senator, State Fair Judge, State Auditor, State Treasurer, Secretary of Ribbons, Attorney General,
Lieutenant Governor, Governor, Popular Governor, Member of Congress, Subcommittee Chair, Committee Chair,
Majority Whip, Speaker of the House, Junior Senator, Senior Senator, Very Senior Senator, Ambassador to Somewhere Warm,
Secretary of Meetings, Secretary of State, Running Mate, Vice President, President-Elect, President,
Two-Term President, Leader of the Summit, Chair of the Continent, Speaker of the Hemisphere, Secretary-General"""
LATER_SEATS = {58: "Commissioner of Oceans", 60: "President of Earth", 63: "Governor of Low Orbit", 66: "Senator for Mars",
               70: "Speaker of the Solar System", 75: "Galactic Council Member", 80: "Galactic President",
               90: "Chair of the Universe", 100: "Dog Catcher of the Universe"}

# From which level each scenery stands; the starters change their clothes with it.
SCENERIES = {0: "back_yard", 5: "main_street", 12: "town_hall", 22: "convention", 36: "capitol", 52: "world_stage"}
# From which level each election is worth how many pulls of which box.
PULLS = {0: ("common", 1), 8: ("common", 2), 22: ("rare", 3), 36: ("epic", 3), 52: ("epic", 5)}
PRESIDENT = 50

# Where a prop's foot goes in the scenery, and its layer. A newcomer replaces whatever held its place.
PLACES = {"left": (600, 1420, 1), "right": (1320, 1420, 1), "far_left": (330, 1480, 1), "far_right": (1590, 1480, 1),
          "front": (1190, 1545, 2), "sky": (1330, 960, 0), "crowd": (960, 1850, 3)}
# The level, the place, and a puppet's skin or a sprite with its width and height.
PROPS = [
    (1, "front", "object_dog", 170, 170), (3, "left", "walker_granny"), (7, "right", "walker_volunteer"),
    (9, "sky", "object_balloon", 230, 230), (10, "far_left", "walker_undecided"), (14, "far_right", "walker_farmer"),
    (16, "left", "walker_reporter"), (18, "crowd", "crowd_strip", 1920, 360), (20, "far_left", "walker_student"),
    (25, "right", "walker_fan"), (28, "front", "object_camera", 160, 160), (31, "far_right", "walker_donor"),
    (34, "left", "walker_photographer"), (39, "sky", "object_plane", 260, 260), (42, "far_left", "walker_intern"),
    (46, "right", "walker_guard"), (50, "left", "stage_podium", 290, 335), (56, "sky", "object_rocket", 250, 250),
    (60, "far_right", "moon_walker_local"), (66, "far_left", "moon_walker_robot"),
]

TEXTS = {
    "candidate_ready_to_elect": "The votes are in!",
    "candidate_click_to_elect": "Tap to win and collect ${{funds}}",
    "candidate_election_footer_next_level": "<b>Next Level:</b>",
    "candidate_election_funds": "Election funds",
    "candidate_elected_banner": "Elected!",
    "gender_name_male": "male",
    "gender_name_female": "female",
    "ConfirmAlignment_Title": "Pick a Side",
    "ConfirmAlignment_Body": "Run for <b>{{name}}</b>? Each side has floors of its own. You can switch when you retire.",
    # In the order of the offer's buttons.
    "ElectionAds_Present_With_Gold": "Your victory raised <b>${{points}}</b>! Add {{adPercent}}% with a word from our "
                                     "sponsors, or {{goldPercent}}% with Gold.",
    "watchAdConfirmationButton": "Watch",
    "ElectionAds_Confirm": "The sponsors chipped in <b>${{funds}}</b>. How generous!",
}


def write_figure(template, skin, outfits=()):
    """A view template of the candidate's figure."""
    wardrobe = ", ".join(f'{name}: "{outfit}"' for name, outfit in outfits)
    extra = f"; outfits: ({{{wardrobe}}})" if outfits else ""
    write_file(f"views/politics/figures/{template}.qml", f'import "../parts"\n\nFigure {{ skin: "{skin}"{extra} }}\n')


def write_prop(place, picture, width=None, height=None, name=None):
    x, y, _ = PLACES[place]
    look = f'sprite: "{picture}"; width: {width}; height: {height}' if width else f'skin: "{picture}"'
    sway = "; sway: 14" if place in ("sky", "crowd") else ""
    write_file(f"views/politics/props/prop_{name or picture}.qml",
               f'import "../parts"\n\nSceneryProp {{ footX: {x}; footY: {y}; {look}{sway} }}\n')


def props_by_level():
    props, holders = {}, {}
    for level, place, picture, *size in PROPS:
        write_prop(place, picture, *size)
        props[level] = {"template_name": f"prop_{picture}", "layer": PLACES[place][2]}
        if place in holders:
            props[level]["exclude_other"] = holders[place]
        holders[place] = f"prop_{picture}"
    return props


def in_force(table, level):
    return table[max(start for start in table if start <= level)]


def milestone(level, props):
    scenery = in_force(SCENERIES, level)
    box, count = in_force(PULLS, level)
    record = {"level": level, "templateSuffix": "01", "templateSkinNumber": "01", "background": scenery, "skin": scenery,
              "rewards": [{"type": "PoliticianGachaBoxPull", "parameters": {"name": f"politician_box_{box}", "count": count}}]}
    if level == PRESIDENT:
        record["ftue"] = "ftue_president"
    if level in props:
        record["milestonesItems"] = [props[level]]
    return record


def main():
    props = props_by_level()
    write_config("candidates", {
        "electionGoalBase": "100",
        "electionGoalGrowth": "4",
        "candidates": [dict(zip(("name", "alignment", "gender"), (name, *name.split("_")))) for name in STARTERS],
        "milestones": [milestone(level, props) for level in sorted({*SCENERIES, *PULLS, *props, PRESIDENT})],
    })
    for name in STARTERS:
        write_figure(f"{name}_01", name, [(scenery, f"{name}_{index}") for index, scenery in enumerate(SCENERIES.values(), 1)])
    seats = dict(enumerate(seat.strip() for seat in SEATS.split(","))) | LATER_SEATS
    update_texts(TEXTS | {f"candidate_seat_{level}": seat for level, seat in seats.items()})
    update_sprites({"Vault_Empty": "scenery_back_yard"}
                   | {f"{name}_{side}": f"scenery_{name}" for name in SCENERIES.values() for side in ("city", "country")})


if __name__ == "__main__":
    main()
