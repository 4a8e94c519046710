import "../parts"

Walker { skin: "herb_patch"; influencer: true }
