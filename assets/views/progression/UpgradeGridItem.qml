import "parts"

UpgradeCard { type: "UpgradeGridItem" }
