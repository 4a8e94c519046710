import "../parts"

Walker { skin: "tuba_lee"; influencer: true }
