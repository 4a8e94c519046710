import "parts"

RankListWindow { type: "InvestmentRankDialog"; rowTemplate: "InvestmentRankGridItem" }
