import "../parts"

FloorScene { room: "room_investment_moon_5_0" }
