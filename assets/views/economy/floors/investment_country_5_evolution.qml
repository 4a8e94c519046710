import "../parts"

FloorScene { room: "room_investment_country_5_0" }
