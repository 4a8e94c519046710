InvestmentGridItem { ground: true }
