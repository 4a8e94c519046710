import "../parts"

Figure { skin: "country_female"; outfits: ({back_yard: "country_female_1", main_street: "country_female_2", town_hall: "country_female_3", convention: "country_female_4", capitol: "country_female_5", world_stage: "country_female_6"}) }
