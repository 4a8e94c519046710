import "../parts"

FloorScene { room: "room_investment_moon_8_0" }
