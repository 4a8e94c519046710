import "../parts"

Walker { skin: "dr_spinelli"; influencer: true }
