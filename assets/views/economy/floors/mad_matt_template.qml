import "../parts"

Walker { skin: "mad_matt"; influencer: true }
