import "../parts"

FloorScene { room: "room_investment_city_4_0" }
