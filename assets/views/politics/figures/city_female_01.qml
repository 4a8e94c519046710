import "../parts"

Figure { skin: "city_female"; outfits: ({back_yard: "city_female_1", main_street: "city_female_2", town_hall: "city_female_3", convention: "city_female_4", capitol: "city_female_5", world_stage: "city_female_6"}) }
