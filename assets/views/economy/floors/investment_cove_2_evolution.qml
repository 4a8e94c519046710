import "../parts"

FloorScene { room: "room_investment_cove_2_0" }
