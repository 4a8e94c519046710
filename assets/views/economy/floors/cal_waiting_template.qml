import "../parts"

Walker { skin: "cal_waiting"; influencer: true }
