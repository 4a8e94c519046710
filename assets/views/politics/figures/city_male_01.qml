import "../parts"

Figure { skin: "city_male"; outfits: ({back_yard: "city_male_1", main_street: "city_male_2", town_hall: "city_male_3", convention: "city_male_4", capitol: "city_male_5", world_stage: "city_male_6"}) }
