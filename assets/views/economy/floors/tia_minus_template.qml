import "../parts"

Walker { skin: "tia_minus"; influencer: true }
