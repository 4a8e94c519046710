import "../parts"

Figure { skin: "cove_male"; outfits: ({cove_compass: "cove_male_gear_1", cove_hook: "cove_male_gear_2", cove_map: "cove_male_gear_1", cove_parrot: "cove_male_gear_2", cove_spyglass: "cove_male_gear_3", cove_anchor: "cove_male_gear_3", cove_cutlass: "cove_male_gear_3", cove_hat: "cove_male_gear_4"}) }
