import "../parts"

Walker { skin: "corky_drift"; influencer: true }
