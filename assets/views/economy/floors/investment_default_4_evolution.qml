import "../parts"

FloorScene { room: "room_investment_default_4_0" }
