import "../parts"

Walker { skin: "marge_oerror"; influencer: true }
