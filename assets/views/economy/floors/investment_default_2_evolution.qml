import "../parts"

FloorScene { room: "room_investment_default_2_0" }
