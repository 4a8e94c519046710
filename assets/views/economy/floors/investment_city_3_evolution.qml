import "../parts"

FloorScene { room: "room_investment_city_3_0" }
