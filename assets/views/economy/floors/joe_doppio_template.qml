import "../parts"

Walker { skin: "joe_doppio"; influencer: true }
