import "../parts"

Walker { skin: "henrietta_peck"; influencer: true }
