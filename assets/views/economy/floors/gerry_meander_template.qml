import "../parts"

Walker { skin: "gerry_meander"; influencer: true }
