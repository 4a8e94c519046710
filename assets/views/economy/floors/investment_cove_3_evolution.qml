import "../parts"

FloorScene { room: "room_investment_cove_3_0" }
