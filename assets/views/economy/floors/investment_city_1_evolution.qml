import "../parts"

FloorScene { room: "room_investment_city_1_0" }
