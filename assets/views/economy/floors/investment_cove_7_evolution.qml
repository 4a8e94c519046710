import "../parts"

FloorScene { room: "room_investment_cove_7_0" }
