import "../parts"

Walker { skin: "pete_repeat"; influencer: true }
