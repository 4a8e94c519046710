import "../parts"

FloorScene { room: "room_investment_default_1_0" }
