import "../parts"

FloorScene { room: "room_investment_cove_5_0" }
