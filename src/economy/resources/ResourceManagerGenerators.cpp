/*
 * Accrues resources over time and pays them out on request. Elapsed seconds gather in a saved
 * model per resource type; once they cover an interval, whole cycles turn into a waiting amount,
 * which stays apart from the player's balance until it is collected. Interval and bonus are read
 * from gameplay stats at the moment of conversion, so a changed stat also applies to time gathered
 * before it. Update adds no time itself; it only converts what ProcessGeneratedResources has
 * gathered.
 */
#include "economy/resources/ResourceManager.h"

#include "core/config/SavedRanges.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/time/Time.h"
#include "liveops/events/ModeConfig.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
const ResourceGeneratorConfig* ResourceManager::GetResourceGeneratorConfig(std::string_view type) const
{
    const ResourceItemConfig* resource = GetResourceItemConfig(type);
    // The pointer leads into the optional inside the resource's config, so it is valid only as
    // long as that config is.
    return resource && resource->generator ? &*resource->generator : nullptr;
}

ResourceGeneratorModel* ResourceManager::GetResourceGenerator(std::string_view type, bool createIfEmpty) const
{
    auto* generators = UserManager::instance().Store(&UserModel::resourceGenerators);
    // With createIfEmpty, operator[] adds a default model for an unknown type, so that path
    // changes the user's data although the method is const. Find leaves the store as it is.
    return !generators ? nullptr : createIfEmpty ? &(*generators)[type] : generators->Find(type);
}

int ResourceManager::GetGeneratedResourceAmount(std::string_view type) const
{
    const ResourceGeneratorModel* generator = GetResourceGenerator(type);
    return generator ? generator->generatedAmount : 0;
}

void ResourceManager::SetGeneratedResourceAmount(std::string_view type, int amount)
{
    if (ResourceGeneratorModel* generator = GetResourceGenerator(type, true))
        generator->generatedAmount = amount;
}

float ResourceManager::GetResourceGeneratorTime(std::string_view type) const
{
    const ResourceGeneratorModel* generator = GetResourceGenerator(type);
    return generator ? generator->generatorTime : 0;
}

int ResourceManager::GetResourceGeneratorBonus(std::string_view type) const
{
    return SaturatedInt(
        GameplayStatManager::instance().GetGameplayStatValue(StatUtil::GetResourceGeneratorBonusStatName(type)));
}

int ResourceManager::GetResourceGeneratorInterval(std::string_view type) const
{
    const std::string stat = StatUtil::GetResourceGeneratorIntervalStatName(type);
    // At least 1, because UpdateGeneratedResource divides by this value.
    return std::max(1, SaturatedInt(GameplayStatManager::instance().GetGameplayStatValue(stat)));
}

void ResourceManager::ProcessGeneratedResources(float duration, bool createIfEmpty, bool forceUpdate)
{
    for (const std::string& type : generatedResourceTypes)
    {
        // Without a model the time is dropped, unless createIfEmpty is set. Time beyond the cap is
        // lost.
        if (ResourceGeneratorModel* generator = GetResourceGenerator(type, createIfEmpty))
            generator->generatorTime = std::min(generator->generatorTime + duration, SavedRanges::MOST_CYCLE_SECONDS);
        if (forceUpdate)
            UpdateGeneratedResource(type);
    }
}

// What is left of an interval carries over.
void ResourceManager::UpdateGeneratedResource(std::string_view type)
{
    ResourceGeneratorModel* generator = GetResourceGenerator(type);
    if (!generator || !GetResourceGeneratorConfig(type))
        return;
    const int interval = GetResourceGeneratorInterval(type);
    // Only whole cycles pay: 130 seconds at an interval of 60 give 2 cycles, so a bonus of 5 adds
    // 10 and 10 seconds stay behind.
    const int cycles = Saturate(generator->generatorTime) / interval;
    if (cycles < 1)
        return;
    // Product and sum both saturate, so a large gain stops at the limit of int instead of wrapping
    // round.
    generator->generatedAmount =
        SaturatedSum(generator->generatedAmount, SaturatedProduct(cycles, GetResourceGeneratorBonus(type)));
    // The product cannot overflow, since cycles came from dividing an int by interval.
    generator->generatorTime -= static_cast<float>(interval * cycles);
}

void ResourceManager::CollectGeneratedResource(const std::string& type)
{
    if (const std::string reason = ReasonNotToCollect(type); !reason.empty())
        return Log::Warning("CollectGeneratedResource: {}.", reason);

    const int amount = GetGeneratedResourceAmount(type);
    EconomyAnalyticsEvent event("EventGeneratedResource", fmt::format("+{} {}", amount, type),
                                UserEventManager::instance().GetActivatedScheduleName());
    ModifyResource(type, amount);
    // Payout and reset both come before SaveUser. A save between them would hold the amount twice,
    // in the balance and still waiting.
    SetGeneratedResourceAmount(type, 0);
    SessionManager::instance().SaveUser();
    if (ActiveEventTemplate())
        AnalyticsHelper::TrackEvent(event);
    // Called last, so a listener such as GeneratedResourceButton already reads a waiting amount of
    // 0.
    resourceCollectedCallbacks(type, amount);
}

std::string ResourceManager::LocalizeResourceGeneration(std::string_view type) const
{
    if (!GetResourceGeneratorConfig(type))
        return "";
    return Localize(
        "resource_generation_info",
        {{"resource", LocalizationManager::instance().GetResourceName(type, GetResourceGeneratorBonus(type))},
         {"amount", StringUtil::AddCommasAtThousands(GetResourceGeneratorBonus(type))},
         {"duration", TimeUtil::FormatTime(GetResourceGeneratorInterval(type), 2)}});
}

void ResourceManager::Update()
{
    if (!IsRunning() || !Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        return;
    // Cycles are worked out from the gathered time, so several that fall due between two checks
    // are paid together.
    for (const std::string& type : generatedResourceTypes)
        UpdateGeneratedResource(type);
}

// The first check that fails names the reason, and an empty string means that collection may go
// ahead. A waiting amount of 0 is not a reason.
std::string ResourceManager::ReasonNotToCollect(const std::string& type) const
{
    if (type.empty())
        return "resource type is null or empty";
    if (!GetResourceItemConfig(type))
        return "ResourceItemConfig not found for " + type;
    if (!IsResourceActive(type))
        return type + " is not active";
    if (!GetResourceGeneratorConfig(type))
        return "ResourceGeneratorConfig not found for " + type;
    return GetResourceGenerator(type) ? "" : "ResourceGeneratorModel not found for " + type;
}
}
