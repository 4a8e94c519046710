import "../parts"

Walker { skin: "signe_post"; influencer: true }
