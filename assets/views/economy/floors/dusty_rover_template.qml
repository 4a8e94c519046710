import "../parts"

Walker { skin: "dusty_rover"; influencer: true }
