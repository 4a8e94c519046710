import "../parts"

FloorScene { room: "room_investment_cove_4_0" }
