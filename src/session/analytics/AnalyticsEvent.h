#pragma once

#include "bignum/BigInteger.h"
#include "engine/json/Json.h"

namespace landslide
{
// One analytics record. It is packed when it is tracked, and tracked once.
struct AnalyticsEvent
{
    explicit AnalyticsEvent(std::string table, Dictionary fields = {})
        : tableName(std::move(table)), data(std::move(fields))
    {
    }
    virtual ~AnalyticsEvent() = default;

    virtual void PackData() {}

    std::string tableName;
    Dictionary data;

protected:
    // Throws for a key that is there already. An empty text is stored as null.
    void Add(std::string_view key, Json value);
    void Add(std::string_view key, const std::string& text);
};

// Make it before any amount changes and track it afterwards: it reports the differences.
struct EconomyAnalyticsEvent : AnalyticsEvent
{
    explicit EconomyAnalyticsEvent(std::string type = "", std::string summary = "", std::string context = "");
    void PackData() override;

    std::string type;
    std::string summary;
    std::string context;
    StringMap<BigInteger> resourcesSnapshot;
    int endorsementPointsSnapshot = 0;
};

struct PlayPrestigeAnalyticsEvent : AnalyticsEvent
{
    explicit PlayPrestigeAnalyticsEvent(std::string type = "", int prestigeCurrencyChange = 0);
    void PackData() override;

    std::string type;
    int prestigeCurrencyChange;
};

struct PoliticianAnalyticsEvent : AnalyticsEvent
{
    explicit PoliticianAnalyticsEvent(std::string type = "", std::string summary = "", std::string context = "");
    void PackData() override;

    std::string type;
    std::string summary;
    std::string context;
};

struct ContractAnalyticsEvents : AnalyticsEvent
{
    ContractAnalyticsEvents() : AnalyticsEvent("quests") {}
    void PackData() override;

    std::string type;
    std::string QuestID;
    std::string Tier;
    std::string Reward;
    std::string Status;
};
}
