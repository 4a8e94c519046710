import "../parts"

Walker { skin: "moolah_mae"; influencer: true }
