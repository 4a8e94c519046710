/*
 * Loads the box configs of the current mode, indexes them by name, and answers what is left in a
 * box, whether it is completed and when its next ad pull is ready. PreInitialize must run before
 * Initialize, which counts the stock of the boxes that the first has indexed. The two pull maps
 * are caches over the saved models, so code that changes pulledItems has to call CountPullsLeft
 * afterwards. The ad flow runs from TriggerFreePullAdFlow through the video's callback to
 * ProcessFreePullAdBonus, which ends in an ordinary charged pull.
 */
#include "shop/boxes/GachaBoxManager.h"

#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/stats/StatConstants.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/ModeConfig.h"
#include "liveops/events/UserEventManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
std::string LocalizeBoxText(std::string_view prefix, std::string_view boxName)
{
    if (!boxName.empty())
        return Localize(fmt::format("{}{}", prefix, boxName));
    Log::Warning("gachaBoxName == null or empty");
    return "";
}

// Older builds counted in the event's world the boxes opened at home while it was on; a world not played yet has
// opened none. Its daily and weekly counts stay, as the contracts may have paid for them.
void ForgetPullsCountedFromHome()
{
    UserManager& users = UserManager::instance();
    if (users.GetSavedStatAllValue(StatConstants::STAT_GAME_TIME, GameMode::UserEvent) > 0)
        return;
    if (SavedStatModel* pulls = users.GetSavedStat(StatConstants::STAT_GACHA_PULLS, false, GameMode::UserEvent))
    {
        pulls->ResetGameStats();
        pulls->ResetLifeStats();
        pulls->ResetAllStats();
    }
}
}

std::shared_ptr<GachaBoxesConfig> UserEventTemplateConfig::GetGachaBoxesConfig() const
{
    return GetOptionalConfig<GachaBoxesConfig>(gachaBoxes);
}

Task GachaBoxManager::PreInitialize()
{
    // The index holds raw pointers into the config, so it is emptied before the config that owns
    // them is replaced.
    gachaBoxConfigsByName.clear();
    totalPullsByName.clear();
    pullsLeftByName.clear();
    SelectPullIndex(0);
    config = LoadModeConfig("gacha_boxes", &UserEventTemplateConfig::GetGachaBoxesConfig);
    if (config)
        for (const GachaBoxConfig& box : config->gachaBoxes)
            gachaBoxConfigsByName[box.name] = &box;
    co_await NextFrame();
}

Task GachaBoxManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    for (const auto& [name, box] : gachaBoxConfigsByName)
        CountPullsLeft(*box);
    if (GameManager::InEvent())
        ForgetPullsCountedFromHome();
    initialized = true;
    co_await NextFrame();
}

// Recounts one box from its config and saved model. Items of 3 and 5 units, of which 1 and 5 were
// pulled, give a total of 8 and 2 left. Without a model the total stands, but nothing is left.
void GachaBoxManager::CountPullsLeft(const GachaBoxConfig& box)
{
    const GachaBoxModel* model = GetGachaBox(box.name);
    int& total = totalPullsByName[box.name] = 0;
    int& left = pullsLeftByName[box.name] = 0;
    for (const GachaBoxItemConfig& item : box.boxItems)
    {
        total = SaturatedSum(total, item.count);
        left = SaturatedSum(left, GetPullsLeftForBoxItem(item, model));
    }
}

bool GachaBoxManager::IsEnabled() const
{
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

const GachaBoxConfig* GachaBoxManager::GetGachaBoxConfig(int index) const
{
    // An index outside the list gives null, as does a missing config.
    return config && index >= 0 && index < std::ssize(config->gachaBoxes) ? &config->gachaBoxes[index] : nullptr;
}

StringMap<GachaBoxModel>* GachaBoxManager::GetGachaBoxes()
{
    return UserManager::instance().Store(&UserModel::gachaBoxes);
}

GachaBoxModel* GachaBoxManager::GetGachaBox(std::string_view gachaBoxName)
{
    StringMap<GachaBoxModel>* boxes = GetGachaBoxes();
    return boxes ? &(*boxes)[gachaBoxName] : nullptr;
}

// For the questions, which must leave the player's model as it is.
const GachaBoxModel* GachaBoxManager::FindGachaBox(std::string_view gachaBoxName)
{
    // One shared, constant model stands in for a box never opened: nothing pulled, not completed,
    // no ad seen. Null is left to mean that there is no store of boxes to read.
    static const GachaBoxModel fresh;
    const StringMap<GachaBoxModel>* boxes = GetGachaBoxes();
    if (!boxes)
        return nullptr;
    return boxes->contains(gachaBoxName) ? boxes->Find(gachaBoxName) : &fresh;
}

// The template "moon_spring" has the main box "moon_gacha_box_1".
const GachaBoxModel* GachaBoxManager::TryGetElegibleEventMainGachaBox()
{
    const UserModel* world = UserManager::instance().GetUser(GameMode::UserEvent);
    const std::string name = world ? UserEventManager::instance().GetEligibleTemplateName() : "";
    // The name is cut at its first underscore; one without an underscore is used whole. A name
    // that is not empty also proves that world is not null.
    return name.empty() ? nullptr : world->gachaBoxes.Find(name.substr(0, name.find('_')) + "_gacha_box_1");
}

bool GachaBoxManager::IsGachaBoxCompleted(std::string_view gachaBoxName)
{
    const GachaBoxModel* model = FindGachaBox(gachaBoxName);
    return model && model->completed;
}

int GachaBoxManager::GetConsecutiveCommonPulls(std::string_view gachaBoxName)
{
    const GachaBoxModel* model = FindGachaBox(gachaBoxName);
    return model ? model->consecutiveCommonPulls : 0;
}

int GachaBoxManager::GetPullsLeftForBoxItem(const GachaBoxItemConfig& item, const GachaBoxModel* model)
{
    // The saved count can exceed the configured one, as an unlimited box goes on counting: 7
    // pulled of 5 gives 0, not -2.
    return model ? std::max(item.count - model->pulledItems.ValueOr(item.name), 0) : 0;
}

int GachaBoxManager::GetPullsLeftForBoxItem(const GachaBoxItemConfig& item, std::string_view gachaBoxName)
{
    return GetPullsLeftForBoxItem(item, FindGachaBox(gachaBoxName));
}

bool GachaBoxManager::IsCompletionItem(const GachaBoxItemConfig& item, std::string_view gachaBoxName) const
{
    const GachaBoxConfig* box = GetGachaBoxConfig(gachaBoxName);
    return box && box->completionItem && box->completionItem->name == item.name;
}

bool GachaBoxManager::ShouldRedDot(const GachaBoxConfig* boxConfig) const
{
    if (!boxConfig || IsGachaBoxCompleted(boxConfig->name))
        return false;
    // Two things light the dot: costs that the player can cover, or an emptied box whose
    // completion item is still unpaid. A completed box has already returned above.
    return CostHelper::CanCoverCosts(boxConfig->costs) ||
           (GetPullsLeft(boxConfig->name) < 1 && boxConfig->completionItem);
}

std::string GachaBoxManager::LocalizeGachaBoxName(std::string_view gachaBoxRawName)
{
    return LocalizeBoxText("gachabox_name_", gachaBoxRawName);
}

std::string GachaBoxManager::LocalizeGachaBoxPullDescription(std::string_view gachaBoxRawName)
{
    return LocalizeBoxText("gachabox_pull_desc_event_reward_", gachaBoxRawName);
}

void GachaBoxManager::IncrementPullAmount()
{
    // Steps through 1, 5, 10 and PULL_MAX, then back to 1. The choice is made before the signal,
    // so listeners read the new amount.
    SelectPullIndex((pullIndex + 1) % static_cast<int>(pullAmounts.size()));
    pullAmountUpdatedCallbacks();
}

void GachaBoxManager::SelectPullIndex(int index)
{
    pullIndex = index;
    // This may be PULL_MAX, which is -1. It has to be turned into a real number before a pull, as
    // PullGachaBox refuses anything below 1.
    pullAmount = pullAmounts[index];
}

int GachaBoxManager::GetFreePullAdsCooldown(std::string_view gachaBoxName)
{
    const GachaBoxModel* model = gachaBoxName.empty() ? nullptr : FindGachaBox(gachaBoxName);
    if (!model)
        return std::numeric_limits<int>::max();
    // An ad seen at 1000 with a cooldown of 300 is ready at 1300: asked at 1200, this returns 100.
    // Callers take any result below 1 as ready.
    const std::int64_t readyAt =
        SaturatedTimeSum(model->lastFreePullAdViewedTimestamp, AdManager::instance().GetGachaBoxFreePullAdsCooldown());
    return Saturate(SaturatedTimeDifference(readyAt, ServerTime()));
}

bool GachaBoxManager::AreFreePullAdsEnabled()
{
    return AdManager::instance().CanDisplayGachaBoxFreePullAds();
}

bool GachaBoxManager::CanTriggerFreePullAd(const GachaBoxConfig* boxConfig)
{
    // The price is checked before the video is offered, because the pull that follows it is
    // charged.
    return boxConfig && AreFreePullAdsEnabled() && GetFreePullAdsCooldown(boxConfig->name) < 1 &&
           CostHelper::CanCoverCosts(boxConfig->costs, FREE_PULL_AMOUNT);
}

void GachaBoxManager::TriggerFreePullAdFlow(const GachaBoxConfig* boxConfig)
{
    if (!boxConfig)
        return Log::Warning("GachaBoxManager: Unable to trigger free pull ad flow, gacha box config is null.");
    // The callback keeps the raw pointer, so the box config must outlive the video. A video that
    // earns no reward changes nothing, and the cooldown does not start.
    AdManager::instance().PlayVideoAd(AdType::GachaBoxFreePull, {this, [this, boxConfig](bool rewarded)
                                                                 {
                                                                     if (rewarded)
                                                                         ProcessFreePullAdBonus(boxConfig);
                                                                 }});
}

void GachaBoxManager::ProcessFreePullAdBonus(const GachaBoxConfig* boxConfig)
{
    GachaBoxModel* model = boxConfig ? GetGachaBox(boxConfig->name) : nullptr;
    if (!model)
        return Log::Warning("GachaBoxManager: Unable to process free pull ad bonus, {} is null.",
                            boxConfig ? "box model" : "gacha box config");
    // The time is set before the pull because PullGachaBox saves the user at its end, which stores
    // both together.
    model->lastFreePullAdViewedTimestamp = ServerTime();
    PullGachaBox(boxConfig, FREE_PULL_AMOUNT, false, true);
}
}
