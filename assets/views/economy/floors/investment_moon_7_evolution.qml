import "../parts"

FloorScene { room: "room_investment_moon_7_0" }
