import "../parts"

Figure { skin: "moon_male"; outfits: ({moon_boots: "moon_male_gear_1", moon_helmet: "moon_male_gear_2", moon_flag: "moon_male_gear_1", moon_robot: "moon_male_gear_2", moon_rover: "moon_male_gear_3", moon_jetpack: "moon_male_gear_3", moon_ray_gun: "moon_male_gear_3", moon_satellite: "moon_male_gear_4"}) }
