import "../parts"

Walker { skin: "ambassador_glorp"; influencer: true }
