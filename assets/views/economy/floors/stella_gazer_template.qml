import "../parts"

Walker { skin: "stella_gazer"; influencer: true }
