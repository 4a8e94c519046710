import "../parts"

Figure { skin: "city_male" }
