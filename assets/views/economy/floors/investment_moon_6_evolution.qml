import "../parts"

FloorScene { room: "room_investment_moon_6_0" }
