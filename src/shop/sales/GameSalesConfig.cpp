/*
 * Works out when a sale runs and which sales of a chain or of the surfacing pool are on. Sales
 * read their start and end from their prerequisites and keep part of what they read in mutable
 * fields, which are dropped when the player changes. A chain then picks one active sale and the
 * pool gathers a list, both as raw pointers into their own vectors, so those vectors must not be
 * resized or moved afterwards. Items need Initialize first, because their claim key and tracking
 * context are built from the links it sets.
 */
#include "shop/sales/GameSalesConfig.h"

#include "core/time/TimeManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/OfferWindow.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"

namespace landslide
{
namespace
{
constexpr const char* SURFACING_INDEX = "SurfacingSaleIndex";

// One bundle that exists and fits is enough. A name without a config counts as not fitting, and an
// item that lists no bundles fails.
bool NamesBundleWithinLimits(const GameSaleItemConfig& item)
{
    const auto fits = [](const std::string& name)
    {
        const IAPBundleConfig* bundle = IAPManager::instance().GetBundleConfig(name);
        return bundle && ShopManager::WithinRewardLimits(bundle->rewards);
    };
    return std::ranges::any_of(item.iapBundles, fits);
}
}

void GameSaleItemConfig::Initialize(const GameSaleChainConfig& chain, const GameSaleConfig& sale, int position)
{
    using enum GameSaleItemType;
    grandparent = &chain;
    parent = &sale;
    index = position;
    const auto warnIf = [&](bool gap, std::string_view message)
    {
        // Only warns: the item stays in the sale and is still linked.
        if (gap)
            Log::Warning("{} ({}): {}", sale.name, index, message);
    };
    warnIf(type == Claim && claimableRewards.empty(), "No claimable rewards found.");
    warnIf(type == Shop && action == GameSaleItemAction::None, "No shop action specified.");
    warnIf(type == Shop && shopHighlights.empty(), "No shop highlights found.");
    warnIf(type == IAP && iapBundles.empty(), "No IAP Bundles found.");
    warnIf(type != Claim && type != Shop && type != IAP, "Unsupported sale item type " + EnumName(type));
}

std::string GameSaleItemConfig::GetClaimRewardCounterKey() const
{
    // The third item of a sale named "spring" gets "claim_spring_2". Renaming the sale or
    // inserting an item before this one changes the key, and the claim is then counted afresh.
    return parent ? fmt::format("claim_{}_{}", parent->name, index) : "";
}

std::string GameSaleItemConfig::GetTrackingContext() const
{
    return parent && grandparent ? grandparent->name + ";" + parent->name : "";
}

void GameSaleConfig::ForgetAnotherPlayersTimes() const
{
    // The main game's creation time tells one player from another.
    const std::int64_t player = TimeManager::instance().GetGlobalCreatedAtTime();
    if (player == cachedFor)
        return;
    cachedFor = player;
    cachedStart.reset();
    // Zero stands for a timer not yet seen started, so the next request asks for it again.
    cachedEndTimerStart = 0;
}

std::int64_t GameSaleConfig::GetStartTimestamp() const
{
    ForgetAnotherPlayersTimes();
    // An optional, so that a start of 0 is kept like any other value.
    if (!cachedStart)
        cachedStart = OfferWindow::Start(prereqs);
    return *cachedStart;
}

std::int64_t GameSaleConfig::GetEndTimestamp() const
{
    // Without an end timer the end is read afresh on every call; with one it is worked out from
    // the kept start.
    const Dictionary* timer = OfferWindow::EndTimer(prereqs);
    if (!timer)
        return OfferWindow::End(prereqs);
    const std::int64_t started = GetEndTimerStart(*timer);
    return started != 0 ? OfferWindow::EndOfTimer(*timer, started) : 0;
}

std::int64_t GameSaleConfig::GetEndTimerStart(const Dictionary& timer) const
{
    ForgetAnotherPlayersTimes();
    // Asks again as long as the answer is 0; the first other value sticks until the player
    // changes.
    if (cachedEndTimerStart == 0)
        cachedEndTimerStart = PrerequisiteHelper::GetTimerStart(timer);
    return cachedEndTimerStart;
}

int GameSaleConfig::GetTimeLeftToStart() const
{
    return TimeHelper::GetTimeRemainingUntilEvent(GetStartTimestamp());
}

int GameSaleConfig::GetTimeLeftToEnd() const
{
    const std::int64_t end = GetEndTimestamp();
    return end > 0 ? TimeHelper::GetTimeRemainingUntilEvent(end) : 0;
}

// The countdown shows the kept end, so the sale closes there too, wherever the timer has been rewritten since.
bool GameSaleConfig::IsOn() const
{
    const Dictionary* endTimer = OfferWindow::EndTimer(prereqs);
    const auto passes = [&](const Dictionary& prereq)
    {
        // Matched by address, not by content, so just the prerequisite that gives the end is
        // checked against the kept start.
        return &prereq == endTimer ? PrerequisiteHelper::CheckTimer(prereq, GetEndTimerStart(prereq))
                                   : PrerequisiteHelper::CheckPrerequisites({prereq});
    };
    // A sale with no prerequisites is on.
    return std::ranges::all_of(prereqs, passes);
}

void GameSaleChainConfig::UpdateActiveSale()
{
    activeSale = nullptr;
    // Runs through to the end on purpose of the rule that the last one wins: if sales 0 and 2 of
    // three pass, sale 2 is active.
    for (const GameSaleConfig& sale : sales)
        if (sale.IsOn())
            activeSale = &sale;
    // The index is 0 both for the first sale and for no sale, so test activeSale to tell them
    // apart.
    activeSaleIndex = activeSale ? static_cast<int>(activeSale - sales.data()) : 0;
}

void SurfacingSaleConfig::UpdateActiveSales()
{
    // Rebuilt in config order. The current index counts positions in this list, not in sales.
    activeSales.clear();
    for (const GameSaleConfig& sale : sales)
        if (sale.IsOn() && std::ranges::any_of(sale.saleItems, NamesBundleWithinLimits))
            activeSales.push_back(&sale);
}

int SurfacingSaleConfig::GetCurrentIndex() const
{
    return UserManager::instance().GetCounter(SURFACING_INDEX, GameMode::Default);
}

void SurfacingSaleConfig::SetCurrentIndex(int value)
{
    UserManager::instance().SetCounter(SURFACING_INDEX, value, GameMode::Default);
}

const GameSaleConfig* SurfacingSaleConfig::GetCurrentSale() const
{
    const int index = GetCurrentIndex();
    // The stored index can run past the list, after the last sale's turn or when fewer sales are
    // on. With three active, index 3 gives null, and the caller starts again at 0.
    return index >= 0 && index < GetTotalActiveSaleCount() ? activeSales[index] : nullptr;
}
}
