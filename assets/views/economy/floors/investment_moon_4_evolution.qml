import "../parts"

FloorScene { room: "room_investment_moon_4_0" }
