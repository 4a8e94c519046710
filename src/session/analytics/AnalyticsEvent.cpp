/*
 * Packs game actions into named fields for analytics tables. An event holds its inputs from
 * construction until TrackEvent calls PackData, which fills the shared data dictionary through
 * Add. The economy event also takes balances at construction, so its changes span the time between
 * making and tracking it.
 */
#include "session/analytics/AnalyticsEvent.h"

#include "economy/resources/ResourceManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "session/analytics/AnalyticsHelper.h"

namespace landslide
{
namespace
{
int AvailableEndorsementPoints()
{
    return EndorsementManager::instance().GetAvailablePoints();
}
}

void AnalyticsEvent::Add(std::string_view key, Json value)
{
    // emplace leaves a value that is present alone, so a repeat throws instead of overwriting it.
    // Packing one of the events below twice therefore throws at its first field.
    if (!data.emplace(key, std::move(value)).second)
        throw std::logic_error(fmt::format("The {} event has a field {} already.", tableName, key));
}

void AnalyticsEvent::Add(std::string_view key, const std::string& text)
{
    Add(key, text.empty() ? Json() : Json(text));
}

EconomyAnalyticsEvent::EconomyAnalyticsEvent(std::string type, std::string summary, std::string context)
    : AnalyticsEvent("economy_transactions"), type(std::move(type)), summary(std::move(summary)),
      context(std::move(context)), resourcesSnapshot(ResourceManager::instance().CloneResources()),
      endorsementPointsSnapshot(AvailableEndorsementPoints())
{
}

void EconomyAnalyticsEvent::PackData()
{
    Add("type", type);
    Add("resources_summary", summary);
    Add("context_of_offer", context);
    // A resource without a stem is skipped, while an unchanged one is still reported as zero. With
    // Points at 100 in the snapshot and 70 now, soft_currency_change is -30.
    for (const auto& [resource, before] : resourcesSnapshot)
        if (const std::string key = AnalyticsHelper::GetStatKeyForResourceType(resource); !key.empty())
            Add(key + "_change", (ResourceManager::instance().GetResource(resource) - before).ToString());
    // Endorsement points come from their own manager, not from the loop. No stem in the helper's
    // table is soft_currency_3, so this key cannot clash with one added above.
    Add("soft_currency_3_change", Json(AvailableEndorsementPoints() - endorsementPointsSnapshot));
}

PlayPrestigeAnalyticsEvent::PlayPrestigeAnalyticsEvent(std::string type, int prestigeCurrencyChange)
    : AnalyticsEvent("play_prestige"), type(std::move(type)), prestigeCurrencyChange(prestigeCurrencyChange)
{
}

void PlayPrestigeAnalyticsEvent::PackData()
{
    Add("type", type);
    Add("soft_currency_2_change", Json(prestigeCurrencyChange));
    // Level and alignment are read at packing, whereas the currency change was fixed by the caller
    // at construction.
    Add("max_level", Json(CandidateManager::instance().GetCandidateLevel()));
    Add("alignment_names", CandidateManager::instance().GetAlignment());
}

PoliticianAnalyticsEvent::PoliticianAnalyticsEvent(std::string type, std::string summary, std::string context)
    : AnalyticsEvent("politicians"), type(std::move(type)), summary(std::move(summary)), context(std::move(context))
{
}

void PoliticianAnalyticsEvent::PackData()
{
    Add("type", type);
    Add("summary", summary);
    Add("context", context);
}

void ContractAnalyticsEvents::PackData()
{
    Add("type", type);
    Add("quest_id", QuestID);
    Add("tier", Tier);
    Add("reward", Reward);
    Add("status", Status);
}
}
