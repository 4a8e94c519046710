/*
 * Draws units from the boxes and settles what follows: price, rewards, saved counts, completion
 * and reveal. Both ways of drawing fill an Urn with the units on offer and take them out one at a
 * time. PullGachaBox draws first, then charges, awards, recounts and saves, and only then signals
 * and opens the dialog. TryPullItemByRarity keeps to one rarity, charges nothing and reports how
 * many units it could not supply. In both, CountPullsLeft must come after the change to
 * pulledItems and before the completion check, which reads the recounted stock.
 */
#include "shop/boxes/GachaBoxManager.h"

#include "core/config/SavedRanges.h"
#include "core/lifecycle/GameManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/stats/StatConstants.h"
#include "engine/time/Random.h"
#include "liveops/events/ModeConfig.h"
#include "liveops/events/UserEventManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/views/GachaBoxRevealDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// The units that one pull may take, drawn without putting any back.
class Urn
{
public:
    void Put(const GachaBoxItemConfig& item, int units)
    {
        if (units < 1)
            return;
        // The urn points into the box config, which must outlive it. Drawn items are references to
        // that config, not to the urn.
        m_stock.push_back({&item, units});
        m_size = SaturatedSum(m_size, units);
    }

    int size() const { return m_size; }

    // Every unit is as likely as any other. The urn must not be empty.
    const GachaBoxItemConfig& Draw()
    {
        auto entry = m_stock.begin();
        // Walks the stock until the random number falls inside an entry. With 2, 0 and 3 units the
        // size is 5; a 3 becomes 1 after the first entry, passes the empty second and lands in the
        // third.
        for (int unit = Random::Range(0, m_size); unit >= entry->units; ++entry)
            unit -= entry->units;
        return Take(*entry);
    }

    // Every item above common is as likely as any other, however many units it has.
    const GachaBoxItemConfig& DrawNonCommon()
    {
        std::vector<Entry*> eligible;
        for (Entry& entry : m_stock)
            if (entry.units > 0 && entry.item->rarity != GachaBoxItemRarity::Common)
                eligible.push_back(&entry);
        // With nothing better than common left, a plain draw takes its place, so a forced pull can
        // still give a common item.
        return eligible.empty() ? Draw() : Take(*eligible[Random::Range(0, static_cast<int>(eligible.size()))]);
    }

private:
    struct Entry
    {
        const GachaBoxItemConfig* item;
        int units;
    };

    const GachaBoxItemConfig& Take(Entry& entry)
    {
        // Both numbers go down together, which keeps m_size in step with the units that Draw walks
        // over.
        --entry.units;
        --m_size;
        return *entry.item;
    }

    std::vector<Entry> m_stock;
    int m_size = 0;
};

// An empty answer means that the pull may go ahead. The null check comes first because the others
// read the box, and the model check lets the later steps use GetGachaBox without testing it again.
std::string_view ReasonNotToPull(const GachaBoxConfig* box, int pulls, bool isFree)
{
    if (!box)
        return "Unable to pull gacha box, box config is null.";
    if (box->boxItems.empty())
        return "Unable to pull gacha box, no box items are defined.";
    if (pulls < 1)
        return "Unable to pull gacha box, requested pulls is <= 0.";
    if (!GachaBoxManager::GetGachaBox(box->name))
        return "Unable to pull gacha box, box model is null.";
    // The price is checked for the number requested. The later cap to the stock can only lower
    // what is charged.
    return isFree || CostHelper::CanCoverCosts(box->costs, pulls) ? "" : "Unable to cover pull costs.";
}

// An unlimited box offers its whole content once for each pull.
Urn FillUrn(const GachaBoxConfig& box, int pulls)
{
    Urn urn;
    for (const GachaBoxItemConfig& item : box.boxItems)
        urn.Put(item, box.type == GachaBoxType::Common ? GachaBoxManager::GetPullsLeftForBoxItem(item, box.name)
                                                       : SaturatedProduct(item.count, pulls));
    return urn;
}

GachaBoxManager::PulledItems DrawUnits(const GachaBoxConfig& box, Urn& urn, int pulls, bool nonCommonPull)
{
    GachaBoxManager::PulledItems pulled;
    // Refers to the saved model, so a run of common items carries over from one pull to the next.
    int& commonRun = GachaBoxManager::GetGachaBox(box.name)->consecutiveCommonPulls;
    for (int draw = 0; draw < pulls; ++draw)
    {
        // With forceNonCommonPull at 3, three common items bring the run to 3 and the fourth draw
        // is forced. The nonCommonPull flag forces every draw of the call, whatever the run.
        const bool forced = nonCommonPull || (box.forceNonCommonPull >= 1 && commonRun >= box.forceNonCommonPull);
        const GachaBoxItemConfig& item = forced ? urn.DrawNonCommon() : urn.Draw();
        if (item.rarity == GachaBoxItemRarity::Common)
            SavedRanges::AddCount(commonRun, 1);
        else
            commonRun = 0;
        ++pulled[item.name];
    }
    return pulled;
}

std::optional<EconomyAnalyticsEvent> BeginEventReport(const GachaBoxConfig& box, int pulls, int total, int left)
{
    if (!ActiveEventTemplate())
        return std::nullopt;
    // The third number is what has left the box, this pull included. A Common box of 20 with 12
    // left before a pull of 5 has 7 in the urn afterwards, and reports 5;13;20.
    return EconomyAnalyticsEvent("EventLootBox", fmt::format("{};{};{};{}", box.name, pulls, total - left, total),
                                 UserEventManager::instance().GetActivatedScheduleName());
}

// Only boxes opened in the event world count: a card drawn at home while an event is on would otherwise meet the
// event's goals before its run has begun.
void CountEventPulls(int pulls)
{
    if (GameManager::InEvent())
        UserManager::instance().ModifySavedStat(StatConstants::STAT_GACHA_PULLS, pulls, GameMode::UserEvent);
}
}

void GachaBoxManager::PullGachaBox(const GachaBoxConfig* boxConfig, int requestedPulls, bool isFree, bool nonCommonPull)
{
    if (const std::string_view reason = ReasonNotToPull(boxConfig, requestedPulls, isFree); !reason.empty())
        return Log::Warning("GachaBoxManager: {}", reason);
    const GachaBoxConfig& box = *boxConfig;
    Urn urn = FillUrn(box, requestedPulls);
    // Ten pulls asked of a box with 4 units become 4, and 4 are charged. An empty box gives 0:
    // nothing is drawn or charged, but the completion step below still runs.
    const int pulls = std::min(requestedPulls, urn.size());
    if (pulls < requestedPulls)
        Log::Warning("GachaBoxManager: requested {} pulls, but only {} pulls left. Capping.", requestedPulls, pulls);
    const PulledItems pulled = DrawUnits(box, urn, pulls, nonCommonPull);

    auto report = BeginEventReport(box, pulls, GetTotalPulls(box.name), urn.size());
    if (!isFree && pulls > 0)
        CostHelper::DeductCosts(box.costs, pulls);
    for (const auto& [name, units] : pulled)
        Award(box, *box.GetBoxItemConfig(name), units);
    // One for the whole call, however many units were drawn.
    CountEventPulls(1);
    CountPullsLeft(box);
    // An unlimited box is kept out because its cached pulls left also fall to zero, though it
    // never empties.
    const bool boxCompleted = box.type != GachaBoxType::Unlimited && CompleteIfEmpty(box);

    SessionManager::instance().SaveUser();
    if (report)
        AnalyticsHelper::TrackEvent(*report);
    gachaBoxPulledCallbacks();
    DialogManager::Open<GachaBoxRevealDialog>(boxConfig, pulled, boxCompleted);
}

void GachaBoxManager::Award(const GachaBoxConfig& box, const GachaBoxItemConfig& item, int units)
{
    RewardHelper::ApplyRewards(item.rewards, units);
    GachaBoxItemAwarded(box.name, item.rewards, units);
    // Looked up only after the rewards and the signal have run, so no reference into the map is
    // held while other code works.
    GachaBoxModel& model = *GetGachaBox(box.name);
    SavedRanges::AddCount(model.pulledItems[item.name], units);
    // The first reward alone decides the counter: a resource followed by equipment counts as a
    // resource. An item without rewards adds to neither.
    const RewardType type = item.rewards.empty() ? RewardType::None : item.rewards.front().type;
    if (type == RewardType::Item)
        SavedRanges::AddCount(model.pulledItemsRewardCount, units);
    else if (type == RewardType::Resource)
        SavedRanges::AddCount(model.pulledResourcesRewardCount, units);
    if (!box.targetBox.empty())
        CountInTargetBox(box, item.name, units);
}

void GachaBoxManager::CountInTargetBox(const GachaBoxConfig& box, const std::string& itemName, int units)
{
    const GachaBoxConfig* target = GetGachaBoxConfig(box.targetBox);
    if (!target)
        return Log::Warning("GachaBoxManager: Unable to get targeted box.");
    if (!target->ContainsItemByName(itemName))
        return;
    // Only the target's stock changes. Its rewards are not paid again, and its completion is not
    // checked even if this takes its last unit.
    SavedRanges::AddCount(GetGachaBox(target->name)->pulledItems[itemName], units);
    CountPullsLeft(*target);
}

// Says whether this call paid the completion item.
bool GachaBoxManager::CompleteIfEmpty(const GachaBoxConfig& box)
{
    if (GetPullsLeft(box.name) > 0)
        return false;
    const bool paid = PayCompletionItem(box);
    if (box.completionItem)
        CompletionItemPulled();
    return paid;
}

// The completed flag makes this pay once for each box. Whether the box is empty, and the saving
// and signalling, are left to the callers.
bool GachaBoxManager::PayCompletionItem(const GachaBoxConfig& box)
{
    if (!box.completionItem || !GetGachaBox(box.name) || IsGachaBoxCompleted(box.name))
    {
        Log::Warning("GachaBoxManager: Unable to reward completion item for {}, {}", box.name,
                     box.completionItem ? "box is already completed." : "completion item is null.");
        return false;
    }
    RewardHelper::ApplyRewards(box.completionItem->rewards);
    GetGachaBox(box.name)->completed = true;
    return true;
}

bool GachaBoxManager::TryPullItemByRarity(std::string_view gachaBoxName, int amount, GachaBoxItemRarity rarity,
                                          int& amountOfItemsNotPulled, PulledItems& itemsPulledReference,
                                          bool& completed)
{
    // Set before any return, so a refused request leaves the whole amount missing. A caller can
    // then pass that on: 5 asked with 2 in stock leaves 3 for the next rarity.
    amountOfItemsNotPulled = amount;
    if (amount < 1 || rarity == GachaBoxItemRarity::None)
        return false;
    if (gachaBoxName.empty())
        Log::Warning("Unable to pull item by rarity. Null or empty gacha box name");
    const GachaBoxConfig* box = GetGachaBoxConfig(gachaBoxName);
    if (!box)
        return false;
    Urn urn;
    for (const GachaBoxItemConfig& item : box->boxItems)
        if (item.rarity == rarity)
            urn.Put(item, GetPullsLeftForBoxItem(item, box->name));
    if (urn.size() == 0)
        return false;

    // Ends when the amount is met, the rarity runs out or the box is completed. The last is asked
    // before each draw because rewards are applied inside the loop.
    for (; amountOfItemsNotPulled > 0 && urn.size() > 0 && !IsGachaBoxCompleted(box->name); --amountOfItemsNotPulled)
    {
        const GachaBoxItemConfig& item = urn.Draw();
        ++itemsPulledReference[item.name];
        SavedRanges::AddCount(GetGachaBox(box->name)->pulledItems[item.name], 1);
        RewardHelper::ApplyRewards(item.rewards);
    }
    CountPullsLeft(*box);
    // Speaks of the whole box, not of this rarity alone.
    completed = GetPullsLeft(box->name) < 1;
    if (completed && box->completionItem && PayCompletionItem(*box))
        CompletionItemPulled();
    CountEventPulls(amount - amountOfItemsNotPulled);
    SessionManager::instance().SaveUser();
    return true;
}

bool GachaBoxManager::TryProcessCompletionReward(const GachaBoxConfig& boxConfig)
{
    if (!PayCompletionItem(boxConfig))
        return false;
    // Saved before the reveal opens, so the payment does not wait on the dialog. The reveal gets
    // no pulled items, only the mark of completion.
    SessionManager::instance().SaveUserImmediately();
    DialogManager::Open<GachaBoxRevealDialog>(&boxConfig, PulledItems(), true);
    CompletionItemPulled();
    return true;
}
}
