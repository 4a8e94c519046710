import "../parts"

Walker { skin: "brie_bedrock"; influencer: true }
