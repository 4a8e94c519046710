import "../parts"

Walker { skin: "aaron_tight"; influencer: true }
