import "../parts"

FloorScene { room: "room_investment_cove_8_0" }
