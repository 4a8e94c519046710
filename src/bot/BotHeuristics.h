#pragma once

#include <string>
#include <vector>

namespace landslide
{
struct EndorsementSkillConfig;
struct InvestmentItemConfig;

struct BotPurchaseOption
{
    static constexpr const char* LOBBY = "lobby";
    static constexpr const char* UPGRADE = "upgrade";

    std::string name;
    int amount = 1;
    std::string type = LOBBY;
};

namespace GetBotPurchaseOptions
{
// Any upgrade within reach; else the investment that adds the most income for its price; else one with no name.
BotPurchaseOption GetBestPurchase();
double GetCurrentDPS();
// Now, or within twenty seconds.
bool CanAffordInvestment(double currentDPS, double currentMoney, const InvestmentItemConfig& investment);
double GetLobbyPurchaseEfficiency(const InvestmentItemConfig& investment);
}

namespace GetBotBuyMax
{
struct MaxPurchasableResult
{
    int quantity = 0;
    double cost = 0;
};

// Crafts what is of no more use, then plans how to spend everything: upgrades first.
std::vector<BotPurchaseOption> GetBuyList();
MaxPurchasableResult GetMaxPurchasableAmount(const InvestmentItemConfig& investment, double pointsAvailable);
}

namespace GetBotEndorsements
{
// The dearest next level that the points cover.
const EndorsementSkillConfig* GetBestPurchaseable();
}

namespace GetBotShouldRetire
{
bool ShouldRetire(int firstRetire, float retireMulti);
}
}
