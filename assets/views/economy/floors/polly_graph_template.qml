import "../parts"

Walker { skin: "polly_graph"; influencer: true }
