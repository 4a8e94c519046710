import "../parts"

Walker { skin: "doubloon_dora"; influencer: true }
