import "../parts"

Figure { skin: "country_female" }
