import "../parts"

FloorScene { room: "room_investment_country_6_0" }
