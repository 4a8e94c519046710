import "../parts"

FloorScene { room: "room_investment_cove_1_0" }
