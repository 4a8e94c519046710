import "../parts"

Walker { skin: "art_easel"; influencer: true }
