import "../parts"

FloorScene { room: "room_investment_country_1_0" }
