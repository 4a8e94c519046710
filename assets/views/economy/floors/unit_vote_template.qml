import "../parts"

Walker { skin: "unit_vote"; influencer: true }
