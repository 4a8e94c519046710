import "../parts"

Figure { skin: "cove_female"; outfits: ({cove_compass: "cove_female_gear_1", cove_hook: "cove_female_gear_2", cove_map: "cove_female_gear_1", cove_parrot: "cove_female_gear_2", cove_spyglass: "cove_female_gear_3", cove_anchor: "cove_female_gear_3", cove_cutlass: "cove_female_gear_3", cove_hat: "cove_female_gear_4"}) }
