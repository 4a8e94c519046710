import "../parts"

Figure { skin: "city_female" }
