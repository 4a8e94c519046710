import "../parts"

FloorScene { room: "room_investment_moon_1_0" }
