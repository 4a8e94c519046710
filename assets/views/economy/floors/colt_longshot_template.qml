import "../parts"

Walker { skin: "colt_longshot"; influencer: true }
