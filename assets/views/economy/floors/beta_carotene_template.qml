import "../parts"

Walker { skin: "beta_carotene"; influencer: true }
