import "../parts"

FloorScene { room: "room_investment_city_2_0" }
