import "parts"

RankListWindow { type: "InvestmentItemRankDialog"; rowTemplate: "InvestmentItemRankGridItem" }
