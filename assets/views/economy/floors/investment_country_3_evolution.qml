import "../parts"

FloorScene { room: "room_investment_country_3_0" }
