import "../parts"

Figure { skin: "country_male"; outfits: ({back_yard: "country_male_1", main_street: "country_male_2", town_hall: "country_male_3", convention: "country_male_4", capitol: "country_male_5", world_stage: "country_male_6"}) }
