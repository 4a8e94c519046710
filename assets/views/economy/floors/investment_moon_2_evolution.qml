import "../parts"

FloorScene { room: "room_investment_moon_2_0" }
