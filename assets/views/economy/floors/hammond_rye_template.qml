import "../parts"

Walker { skin: "hammond_rye"; influencer: true }
