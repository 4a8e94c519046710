import "../parts"

FloorScene { room: "room_investment_country_4_0" }
