/*
 * Takes one order at a time from payment to its close. A new order from Purchase and an owed one
 * from ProcessPendingProvisions both become m_pendingPurchase and go through FinalizeProvision,
 * which grants and saves, or only saves if the signature is already recorded. Consume then asks
 * the store to close the order, and OnPurchaseComplete calls the buyer back, clears the slot and
 * takes the next owed order. The recorded signatures keep a purchase that the store reports again
 * from being granted again.
 */
#include "shop/purchases/IAPManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "liveops/events/UserEventManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "shop/purchases/IAPPlatformManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/shell/PointsPanel.h"

#include <fmt/ranges.h>
#include <ranges>

namespace landslide
{
namespace
{
TrackedBundle Tracked(const IAPBundleConfig& bundle)
{
    return {bundle.productId(), bundle.analyticsType, bundle.discount,
            RewardHelper::GetAllResourceRewardAmounts(bundle.rewards)};
}

// The store may hold several purchases of one product, each owed once: the tag lists the signatures of those granted
// and not yet seen consumed, apart by spaces, which no signature holds. A tag of one signature is a list of one.
std::string GrantTag(const IAPPurchase& purchase)
{
    return "IAPGranted_" + purchase.productId;
}

std::vector<std::string> GrantedSignatures(const IAPPurchase& purchase)
{
    // An empty part, such as two spaces in a row would give, is no signature and is skipped.
    std::vector<std::string> granted;
    for (const auto part :
         std::views::split(UserManager::instance().GetTag(GrantTag(purchase), "", GameMode::Default), ' '))
        if (!part.empty())
            granted.emplace_back(part.begin(), part.end());
    return granted;
}

void SetGrantedSignatures(const IAPPurchase& purchase, const std::vector<std::string>& granted)
{
    UserManager::instance().SetTag(GrantTag(purchase), fmt::format("{}", fmt::join(granted, " ")), GameMode::Default);
}

bool WasGranted(const IAPPurchase& purchase)
{
    // Without a signature one purchase cannot be told from another, so such a purchase never
    // counts as granted.
    return !purchase.validationCode.empty() &&
           std::ranges::count(GrantedSignatures(purchase), purchase.validationCode) > 0;
}

void RecordGrant(const IAPPurchase& purchase)
{
    // Reached only after WasGranted was false, so a signature does not enter the list twice.
    std::vector<std::string> granted = GrantedSignatures(purchase);
    granted.push_back(purchase.validationCode);
    SetGrantedSignatures(purchase, granted);
}

// A consumed purchase is never reported again, so its signature need not be kept; the next save drops it.
void ForgetGrant(const IAPPurchase& purchase)
{
    std::vector<std::string> granted = GrantedSignatures(purchase);
    // The tag is written only if something was removed, so forgetting an unknown signature changes
    // nothing.
    if (std::erase(granted, purchase.validationCode) > 0)
        SetGrantedSignatures(purchase, granted);
}

bool IsSoldInSomeMode(std::string_view productId)
{
    // Looks through the main catalogue and those of the event templates, to tell a product that
    // another mode sells from one that none of them knows.
    const auto sells = [=](const std::shared_ptr<IAPConfig>& catalogue)
    { return catalogue && catalogue->FindProduct(productId); };
    const auto& worlds = UserEventManager::instance().templateConfigsByName;
    return sells(ConfigManager::GetConfig<IAPConfig>("config", "iap")) ||
           std::any_of(worlds.begin(), worlds.end(),
                       [&](const auto& world) { return sells(world.second->GetIapConfig()); });
}

void OfferRestart(const std::string& reason)
{
    const Replacements values{{"error", reason}};
    DialogHelper::DisplayConfirm({.titleText = Localize("AlertTitle_PurchaseProvisioningFailed", values),
                                  .messageText = Localize("AlertMessage_PurchaseProvisioningFailed", values),
                                  .acceptButtonCallback = [] { GameManager::Run(&GameManager::HardRestart, false); }});
}
}

bool IAPManager::Purchase(std::string_view bundleName, std::string_view context, IAPPurchaseDelegate callback)
{
    // Searches the current mode's catalogue only, so a bundle of another mode is refused here.
    const IAPBundleConfig* bundle = GetBundleConfig(bundleName);
    if (m_pendingPurchase || !bundle)
    {
        Log::Warning("{}", m_pendingPurchase ? "Pending purchase in progress" : "Bundle config not found");
        return false;
    }
    // Must be filled before the store is asked: an unsupported type fails within that very call,
    // and OnPurchaseFailure finishes the purchase held here. The callback may thus have run before
    // this method returns true.
    m_pendingPurchase = {
        .productId = bundle->productId(), .purchaseCallback = std::move(callback), .context = std::string(context)};
    AnalyticsHelper::TrackStartPurchase(Tracked(*bundle), context);
    IAPPlatformManager::instance().PurchaseProduct(*bundle, {this, &IAPManager::OnPurchaseSuccess},
                                                   {this, &IAPManager::OnPurchaseFailure});
    return true;
}

void IAPManager::OnPurchaseSuccess(const std::string& signature, const std::string& purchaseData)
{
    LogOutsideEditor("OnPurchaseSuccess");
    if (!m_pendingPurchase)
        return Log::Warning("Pending purchase was null");
    m_pendingPurchase->validationCode = signature;
    m_pendingPurchase->purchaseData = purchaseData;
    // Marks the order as paid; ResumeProvisionAfterReload leaves one without this mark alone.
    m_pendingPurchase->success = true;
    ProvisionRewards();
}

void IAPManager::OnPurchaseFailure(const std::string& error)
{
    LogOutsideEditor("OnPurchaseFailure " + error);
    AnalyticsHelper::TrackFailedPurchase(error);
    // A player who cancels needs no alert, but the failure is still tracked and the slot is still
    // freed.
    if (error != Store::USER_CANCELED)
        DialogHelper::DisplayAlert("CheckoutUnavailable");
    OnPurchaseComplete();
}

bool IAPManager::AwaitsAnotherCatalogue(const IAPPurchase& purchase) const
{
    // A purchase already granted does not need its bundle, only its close, so it waits for no
    // other catalogue.
    return !GetBundleConfigByProductId(purchase.productId) && !WasGranted(purchase) &&
           IsSoldInSomeMode(purchase.productId);
}

void IAPManager::ProcessPendingProvisions(std::optional<std::deque<IAPPurchase>> queue)
{
    if (queue)
        m_pendingProvisionQueue = std::move(*queue);
    // Nothing is lost by leaving here: the queue is already stored, and OnPurchaseComplete calls
    // this method again once the current order ends.
    if (m_pendingPurchase)
        return Log::Warning("ProcessPendingProvisions - another iap transaction is pending.");
    // These orders leave only the queue; the store still holds them and reports them again with a
    // later inventory.
    std::erase_if(m_pendingProvisionQueue, [this](const IAPPurchase& owed) { return AwaitsAnotherCatalogue(owed); });
    if (m_pendingProvisionQueue.empty())
        return;
    m_pendingPurchase = std::move(m_pendingProvisionQueue.front());
    m_pendingProvisionQueue.pop_front();
    // True only when rewards are still to come. An order that was granted before and merely needs
    // closing then passes without the alerts for the start and the end.
    m_pendingProvisionInProgress = !WasGranted(*m_pendingPurchase);
    // While the store cannot close orders, its one alert has told of them all.
    if (m_pendingProvisionInProgress && !m_consumeFailureShown)
        DialogHelper::DisplayAlert("ProcessingPurchases");
    ProvisionRewards();
}

void IAPManager::ProvisionRewards()
{
    LogOutsideEditor("ProvisionRewards " + m_pendingPurchase->productId);
    // The handle is kept so that ResumeProvisionAfterReload can stop this run before it starts
    // another.
    m_provision = StartTask(FinalizeProvision());
}

// Once the store has been asked to consume, its answer finishes the purchase whatever the session does.
void IAPManager::ResumeProvisionAfterReload()
{
    if (!m_pendingPurchase || !m_pendingPurchase->success || m_consuming)
        return;
    // The old task may still be waiting for the game to be ready; left alive, it would handle the
    // same purchase alongside the new one.
    m_provision.Stop();
    ProvisionRewards();
}

// Grant and save share a frame: a restart between them could load a model without the grant, and consume it anyway.
Task IAPManager::FinalizeProvision()
{
    co_await Until([] { return GameManager::IsReady() && !SessionManager::instance().savingUser(); });
    // Checked after the wait and not before, because a reload in the meantime may have brought a
    // model without the grant.
    if (WasGranted(*m_pendingPurchase))
        SessionManager::instance().SaveUserImmediately({this, &IAPManager::Consume});
    else if (const IAPBundleConfig* bundle = GetBundleConfigByProductId(m_pendingPurchase->productId))
        GrantAndSave(*bundle);
    else
        OnProvisionFailure();
}

void IAPManager::GrantAndSave(const IAPBundleConfig& bundle)
{
    EconomyAnalyticsEvent record("IAP", bundle.name);
    const IAPPurchase& purchase = *m_pendingPurchase;
    // The signature enters the same model as the rewards and goes out with the same save, so one
    // is not stored without the other.
    RecordGrant(purchase);
    RewardHelper::ApplyRewards(bundle.rewards);
    // Only the Gold that the bundle names: the Gold in a box shows in the box's own reveal.
    if (PointsPanel::instance)
        PointsPanel::instance->FlyUpBoughtPremium(
            RewardHelper::GetAllResourceRewardAmounts(bundle.rewards).ValueOr(ResourceType::PREMIUM));
    BankManager::instance().OnBundleGranted(bundle.name);
    // The counter must rise before the total is worked out on the next line, since the total is
    // computed from the counters.
    IncrementBundlePurchasedCounter(bundle);
    UpdatePurchaseMoneyAmount();
    SetIsPayer(bundle);
    SetMostRecentPurchaseTime(bundle);
    AnalyticsHelper::TrackEvent(record);
    // Captures copies: naming the reference purchase in a capture by value copies the object
    // itself. The tracking after the save therefore does not rely on the bundle or on
    // m_pendingPurchase.
    const auto onSaved = [this, sold = Tracked(bundle), purchase]
    {
        AnalyticsHelper::TrackSuccessfulPurchase(sold,
                                                 {purchase.purchaseData, purchase.validationCode, purchase.context});
        Consume();
    };
    SessionManager::instance().SaveUserImmediately({this, onSaved});
}

// The store keeps the purchase, so it is owed again at the next start or change of mode.
void IAPManager::OnProvisionFailure()
{
    // A product that another mode sells is no error and ends quietly; only one that no catalogue
    // knows is reported, with the offer of a restart.
    if (!AwaitsAnotherCatalogue(*m_pendingPurchase))
    {
        const std::string reason = "Bundle Config is null. ProductId: " + m_pendingPurchase->productId;
        AnalyticsHelper::TrackReceiptFailedPurchase(reason);
        Log::Error("ProvisionFailure: {}", reason);
        OfferRestart(reason);
    }
    // Cleared before completion, because the buyer's callback receives this purchase and reads the
    // outcome from it.
    m_pendingPurchase->success = false;
    OnPurchaseComplete();
}

void IAPManager::Consume()
{
    // Set before the call, since an answer may come within it and OnPurchaseComplete clears the
    // flag; set afterwards, it would stay true with no order open.
    m_consuming = true;
    IAPPlatformManager::instance().ConsumeProduct(*m_pendingPurchase, {this, &IAPManager::OnConsumeSuccess},
                                                  {this, &IAPManager::OnConsumeFailure});
}

void IAPManager::OnConsumeSuccess()
{
    m_consumeFailureShown = false;
    // Has to come before OnPurchaseComplete, which empties m_pendingPurchase.
    ForgetGrant(*m_pendingPurchase);
    if (m_pendingProvisionInProgress)
        DialogHelper::DisplayAlert("PurchasesProcessed");
    OnPurchaseComplete();
}

// The grant is saved, so the order is only closed later: asked again, the store reports it, and it is consumed unpaid.
void IAPManager::OnConsumeFailure(const std::string& reason)
{
    // The exchange returns the old value, so the first failure shows the alert and later ones are
    // only logged, until a close succeeds and resets the flag.
    if (!std::exchange(m_consumeFailureShown, true))
        DialogHelper::DisplayAlert("PurchaseConsumptionFailed", Replacements{{"error", reason}});
    Log::Error("ConsumeFailure: {}", reason);
    AskAgainLater();
    OnPurchaseComplete();
}

void IAPManager::OnPurchaseComplete()
{
    m_pendingProvisionInProgress = m_consuming = false;
    // The callback runs while the slot is still taken, because it is handed the purchase in it. A
    // call of Purchase from inside the callback is therefore refused.
    if (m_pendingPurchase)
        Guarded([this] { m_pendingPurchase->purchaseCallback(*m_pendingPurchase); });
    m_pendingPurchase.reset();
    // Starts the next owed order, if there is one, only after the slot is empty; this is how the
    // queue is worked off one by one.
    ProcessPendingProvisions();
    ActivateBundles();
}
}
