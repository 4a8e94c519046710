import "../parts"

Figure { skin: "lane_spokes" }
