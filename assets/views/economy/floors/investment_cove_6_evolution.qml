import "../parts"

FloorScene { room: "room_investment_cove_6_0" }
