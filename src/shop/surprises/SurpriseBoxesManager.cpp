/*
 * Draws prizes from weighted boxes, grants them and opens the dialog that reveals them. Initialize
 * loads the box and item tables and subscribes to the grant event, and until then lookups log an
 * error and give null. OpenBox collects its pulls first, hands the whole list to the reveal, and
 * then applies the rewards one by one. The prizes travel as plain pointers into the item table, so
 * they hold only as long as that table is kept.
 */
#include "shop/surprises/SurpriseBoxesManager.h"

#include "core/config/ConfigManager.h"
#include "engine/time/Random.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/surprises/views/SurpriseBoxesRevealDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
template<class Record>
const Record* Named(const std::vector<Record>& records, std::string_view name)
{
    // With duplicate names the first record wins. The result points into the vector, so a change
    // to the vector can invalidate it.
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? nullptr : &*found;
}
}

bool SurpriseBoxItem::IsActive() const
{
    return prereqs && PrerequisiteHelper::CheckPrerequisites(*prereqs);
}

std::string SurpriseBox::TryGetRandomSurpriseItemName() const
{
    // Running totals of the weights of eligible entries. Weights 1 and 3 give the bounds 1 and 4,
    // so a draw of 2.5 passes the first and takes the second. The weights need not add up to any
    // fixed sum, as an entry that drops out simply shrinks the range.
    std::vector<std::pair<double, const SurpriseBoxItem*>> bounds;
    double sum = 0;
    for (const SurpriseBoxItem& item : items)
        if (item.IsActive())
            bounds.emplace_back(sum += item.pullProbability, &item);
    const float draw = Random::Range(0.0f, static_cast<float>(sum));
    for (const auto& [bound, item] : bounds)
        if (draw <= bound)
            return item->name;
    // The sum is rounded to float for the draw, which can put it slightly above the last bound.
    // The last entry takes such a draw.
    return bounds.empty() ? "" : bounds.back().second->name;
}

Task SurpriseBoxesManager::PreInitialize()
{
    co_await NextFrame();
}

Task SurpriseBoxesManager::Initialize()
{
    // A repeated call must stop here, or the reveal handler would be added a second time and each
    // grant would be shown twice.
    if (initialized)
        co_return;
    surpriseBoxesConfig = ConfigManager::GetConfig<SurpriseBoxesConfig>("config", "surprise_boxes");
    surpriseItemsConfig = ConfigManager::GetConfig<SurpriseItemsConfig>("config", "surprise_items");
    initialized = true;
    Events::OnSurpriseItemsGrantComplete.Add(this, &SurpriseBoxesManager::RevealGrantedSurpriseItems);
    co_await NextFrame();
}

void SurpriseBoxesManager::ResetContent()
{
    // The tables stay in place, but the lookups refuse to use them until Initialize has run again.
    initialized = false;
    Events::OnSurpriseItemsGrantComplete.RemoveAll(this);
}

bool SurpriseBoxesManager::RequireActive() const
{
    if (!initialized)
        Log::Error("Surprise Boxes System is not active");
    return initialized;
}

const SurpriseItem* SurpriseBoxesManager::TryToPull(std::string_view boxName) const
{
    const SurpriseBox* box = TryGetSurpriseBoxByName(boxName);
    const std::string drawn = box ? box->TryGetRandomSurpriseItemName() : "";
    // An unknown box and a box without eligible entries both end as an empty name, which is caught
    // here because the item lookup would log it as an error.
    return drawn.empty() ? nullptr : TryGetSurpriseItemByName(drawn);
}

const SurpriseBox* SurpriseBoxesManager::TryGetSurpriseBoxByName(std::string_view boxName) const
{
    return RequireActive() && surpriseBoxesConfig ? Named(surpriseBoxesConfig->surpriseBoxes, boxName) : nullptr;
}

const SurpriseItem* SurpriseBoxesManager::TryGetSurpriseItemByName(std::string_view itemName) const
{
    // The refusal keeps its old spelling.
    if (!initialized)
        Log::Error("Suprise Boxes System is not active");
    else if (itemName.empty())
        Log::Error("Item name is null or empty");
    else if (!surpriseItemsConfig || surpriseItemsConfig->surpriseItems.empty())
        Log::Error("Null or empty surprise items config");
    else
        return Named(surpriseItemsConfig->surpriseItems, itemName);
    return nullptr;
}

void SurpriseBoxesManager::OpenBox(std::string_view boxName, int pulls)
{
    Items prizes;
    for (int pull = 0; pull < pulls; ++pull)
        if (const SurpriseItem* prize = TryToPull(boxName))
            prizes.push_back(prize);
        else
            Log::Error("Can't pull");
    // A failed pull is logged and skipped, so three pulls with one failure still grant two prizes.
    // Only when none succeeds does the whole call give up.
    if (prizes.empty())
        return Log::Warning("Unable to apply reward SurpriseBoxPull");
    // Queued first, it shows before any dialog that a prize brings.
    RevealGrantedSurpriseItems(prizes);
    for (const SurpriseItem* prize : prizes)
        if (prize->rewards.empty())
            Log::Error("Null item rewards");
        else
            RewardHelper::ApplyRewards(prize->rewards);
}

void SurpriseBoxesManager::RevealGrantedSurpriseItems(const Items& grantedItems, Callback<> onDialogCloseCallback)
{
    // The callback runs only if a dialog was opened. When the system is inactive or no dialog
    // results, it is dropped without being called.
    if (auto* dialog = RequireActive() ? DialogManager::Open<SurpriseBoxesRevealDialog>(grantedItems) : nullptr)
        dialog->OnClose.Add(std::move(onDialogCloseCallback));
}

Color SurpriseBoxesManager::GetRarityColor(std::string_view rarity)
{
    static const StringMap<std::uint32_t> COLORS{
        {"common", 0xc1c1c1}, {"uncommon", 0x0ec224}, {"rare", 0x1076ef}, {"epic", 0xc33e82}, {"legendary", 0xfbb13c}};
    if (const std::uint32_t* rgb = COLORS.Find(rarity))
        return Color::FromRgb(*rgb);
    Log::Error("Unhandled rarity");
    // Fully transparent, so an unknown rarity leaves the background unseen.
    return {0, 0, 0, 0};
}

void SurpriseBoxesManager::MainTest() const
{
    TestPullProbability("free_daily_box");
    Log::Info("");
    TestPullProbability("investment_speed_boost_box");
}

void SurpriseBoxesManager::TestPullProbability(std::string_view boxName) const
{
    constexpr int PULLS = 1000;
    Log::Info("Testing {} pull probability\n", boxName);
    StringMap<int> counts;
    // Nothing is granted here. Failed pulls are not counted, so the logged amounts can add up to
    // less than PULLS.
    for (int pull = 0; pull < PULLS; ++pull)
        if (const SurpriseItem* item = TryToPull(boxName))
            ++counts[item->name];
    for (const auto& [name, count] : counts)
        Log::Info("{} item amount is {}", name, count);
}
}
