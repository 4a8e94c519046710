import "../parts"

FloorScene { room: "room_investment_country_2_0" }
