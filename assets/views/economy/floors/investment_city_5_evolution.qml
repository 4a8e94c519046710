import "../parts"

FloorScene { room: "room_investment_city_5_0" }
