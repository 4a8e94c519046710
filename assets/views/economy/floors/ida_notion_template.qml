import "../parts"

Walker { skin: "ida_notion"; influencer: true }
