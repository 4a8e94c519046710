import "../parts"

Figure { skin: "country_male" }
