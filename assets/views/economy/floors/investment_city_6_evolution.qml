import "../parts"

FloorScene { room: "room_investment_city_6_0" }
