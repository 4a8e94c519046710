import "../parts"

FloorScene { room: "room_investment_moon_3_0" }
