import "../parts"

Walker { skin: "shanty_sal"; influencer: true }
