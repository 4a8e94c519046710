import "../parts"

FloorScene { room: "room_investment_default_3_0" }
