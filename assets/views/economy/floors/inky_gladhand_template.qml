import "../parts"

Walker { skin: "inky_gladhand"; influencer: true }
