import "../parts"

Figure { skin: "moon_female"; outfits: ({moon_boots: "moon_female_gear_1", moon_helmet: "moon_female_gear_2", moon_flag: "moon_female_gear_1", moon_robot: "moon_female_gear_2", moon_rover: "moon_female_gear_3", moon_jetpack: "moon_female_gear_3", moon_ray_gun: "moon_female_gear_3", moon_satellite: "moon_female_gear_4"}) }
