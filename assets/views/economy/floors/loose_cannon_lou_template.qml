import "../parts"

Walker { skin: "loose_cannon_lou"; influencer: true }
