import "../parts"

Walker { skin: "mike_check"; influencer: true }
