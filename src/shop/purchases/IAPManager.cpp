/*
 * Brings the shop for real money up at launch and answers questions about its bundles.
 * PreInitialize loads the catalogue; Initialize starts the platform layer, asks for product data
 * and waits until an answer or the last failed try sets initialized. A good answer fills the
 * product list and the queue of owed purchases, which are paid once the game is ready. The rest
 * joins the catalogue with the store's products and keeps counters, flags and timers in the user's
 * model, by game mode.
 */
#include "shop/purchases/IAPManager.h"

#include "core/assets/SpriteManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/platform/PlatformUtil.h"
#include "session/user/UserManager.h"
#include "shop/purchases/BrimwellZeltsManager.h"
#include "shop/purchases/IAPPlatformManager.h"

namespace landslide
{
namespace
{
constexpr const char* IS_PAYER = "isPayer";

// Expects cents from zero up. The remainder is padded to two digits: 1999 gives $19.99 and 1005
// gives $10.05.
std::string Dollars(int cents)
{
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

std::string ProductTitle(const IAPBundleConfig& bundle)
{
    // The order is the preference: the offer's subtitle wins over the shop's name, and a bundle
    // with neither gets the general text below.
    for (const std::string_view prefix : {"OfferPopupSubTitle_", "ShopItemName_"})
        if (LocalizationManager::instance().HasPrefixedText(bundle.name, prefix))
            return LocalizationManager::instance().GetPrefixedText(bundle.name, prefix);
    return Localize("checkout_bundle");
}
}

Task IAPManager::PreInitialize()
{
    config = LoadModeConfig("iap", &UserEventTemplateConfig::GetIapConfig);
    if (!config)
    {
        Log::Warning("Null Iap Config");
        co_await Halt();
    }
    co_await NextFrame();
}

Task IAPManager::Initialize()
{
    // Products of an earlier catalogue must not stay: outside the editor, a bundle is active only
    // if its product is in this list.
    m_products.clear();
    if (config && !config->disabled)
    {
        co_await IAPPlatformManager::Run(&IAPPlatformManager::Initialize);
        RequestProductData();
        // Ends on success and also after the last failed try, so a store that cannot be read does
        // not hold up the launch for good.
        co_await Until([this] { return initialized; });
    }
    initialized = true;
    // Done even when the shop is disabled, since the total comes from the saved counters and not
    // from the store.
    UpdatePurchaseMoneyAmount();
    co_await NextFrame();
}

Task IAPManager::SwitchMode()
{
    co_await FeatureManager::SwitchMode();
    // Started and not awaited, so the switch can finish before the game is ready.
    StartTask(PayWhatIsOwedWhenReady());
}

Task IAPManager::PayWhatIsOwedWhenReady()
{
    co_await Until(&GameManager::IsReady);
    ProcessPendingProvisions();
}

void IAPManager::RequestProductData()
{
    LogOutsideEditor(fmt::format("requesting product data attempt {}...", requestAttempts));
    std::vector<std::string> productIds;
    // Only bundles on sale are asked for; retired ones serve the spending total alone.
    for (const IAPBundleConfig& bundle : config->bundles)
        productIds.push_back(bundle.productId());
    IAPPlatformManager::instance().RequestProductData(productIds, {this, &IAPManager::RequestProductDataSuccess},
                                                      {this, &IAPManager::RequestProductDataFailure});
    // Retries and later rounds come through here too, and one waiting task is enough for them.
    if (!m_installDataWait.IsRunning())
        m_installDataWait = StartTask(WaitForApplicationInstallData());
}

void IAPManager::RequestProductDataSuccess(const std::vector<StoreProduct>& products)
{
    // Read before the flag is set below, as it tells a late answer from the first one. On the
    // first answer the queue is only filled, and a later call of ProcessPendingProvisions pays it.
    const bool late = initialized;
    m_ledgerRead = true;
    m_products = products;
    // The store's report replaces the queue instead of adding to it, so an order already waiting
    // is not queued twice.
    m_pendingProvisionQueue = IAPPlatformManager::instance().GetUnprovisionedPurchases();
    // A purchase that a change of mode has overtaken is already being seen to.
    if (m_pendingPurchase)
        std::erase_if(m_pendingProvisionQueue, [this](const IAPPurchase& owed)
                      { return owed.validationCode == m_pendingPurchase->validationCode; });
    initialized = true;
    LogOutsideEditor("product data request success: " + Serialize(products));
    LogOutsideEditor("IAPManager initialized.");
    // Asked again later in the launch, the store opens the checkout and pays what it holds.
    if (late)
    {
        ActivateBundles();
        if (GameManager::IsReady())
            ProcessPendingProvisions();
    }
}

void IAPManager::RequestProductDataFailure(const std::string& error)
{
    Log::Warning("RequestProductDataFailure - product data request failed: {}", error);
    // With a limit of 3, the first and second failures each ask again after a second, and the
    // third gives up and lets the launch go on.
    if (++requestAttempts < MAX_REQUEST_ATTEMPTS)
        Invoke(1, [this] { RequestProductData(); });
    else
    {
        initialized = true;
        AskAgainLater();
    }
}

// Another program may hold the store's ledger for a while: the launch goes on without it, and asks again.
void IAPManager::AskAgainLater()
{
    // A failed catalogue and a failed consumption both end up here, and one timer serves both,
    // because a new inventory answers both.
    if (m_askAgain.IsRunning())
        return;
    m_askAgain = Invoke(ASK_AGAIN_SECONDS,
                        [this]
                        {
                            // Gives the new round its full number of tries; with the old count,
                            // its first failure would already be the last.
                            requestAttempts = 0;
                            RequestProductData();
                        });
}

bool IAPManager::KnowsWhatIsOwed() const
{
    // A missing or disabled catalogue means the store is never asked, and without billing nothing
    // can be paid, so in these cases there is no answer to wait for.
    return m_ledgerRead || !config || config->disabled || IAPPlatformManager::instance().IsBillingUnsupported();
}

Task IAPManager::WaitForApplicationInstallData()
{
    // On the web the bundles are announced only once the portal's coin manager is ready; elsewhere
    // the loop is skipped and they are announced at once.
    while (PlatformUtil::isWeb() && !BrimwellZeltsManager::instance().initialized)
        co_await Seconds(0.2);
    ActivateBundles();
}

const IAPBundleConfig* IAPManager::GetBundleConfig(std::string_view name) const
{
    if (!config)
        return nullptr;
    const auto found = std::ranges::find(config->bundles, name, &IAPBundleConfig::name);
    // Points into the catalogue's own vector, so the result must not be kept after config is
    // replaced.
    return found == config->bundles.end() ? nullptr : &*found;
}

const IAPBundleConfig* IAPManager::GetBundleConfigByProductId(std::string_view productId) const
{
    return config ? config->FindProduct(productId) : nullptr;
}

const StoreProduct* IAPManager::GetProduct(std::string_view productId) const
{
    const auto found = std::ranges::find(m_products, productId, &StoreProduct::productId);
    // Points into m_products, which each good answer of the store replaces; use it at once and do
    // not keep it.
    return found == m_products.end() ? nullptr : &*found;
}

std::vector<StoreProduct> IAPManager::ListProducts() const
{
    // Built from the catalogue alone, so it does not depend on the store having answered.
    std::vector<StoreProduct> products;
    if (config)
        for (const IAPBundleConfig& bundle : config->bundles)
            products.push_back({bundle.productId(), ProductTitle(bundle), Dollars(bundle.realMoneyValue),
                                StringUtil::FirstLetterToUpper(RewardHelper::LocalizeRewards(bundle.rewards)), "USD"});
    return products;
}

std::string IAPManager::GetFormattedProductPrice(const IAPBundleConfig* bundle) const
{
    // The store's own price comes first. In the editor the catalogue's price stands in for a
    // missing product; elsewhere the text is then empty.
    if (const StoreProduct* product = bundle ? GetProduct(bundle->productId()) : nullptr)
        return StringUtil::FormatPrice(product->currencyCode, product->price);
    return bundle && PlatformUtil::isEditor() ? Dollars(bundle->realMoneyValue) : "";
}

// The portal's prices are bare numbers of Zelts; a store's carry the code of their money.
Sprite IAPManager::GetPriceIcon(const IAPBundleConfig* bundle) const
{
    const StoreProduct* product = bundle ? GetProduct(bundle->productId()) : nullptr;
    const bool inZelts = product && product->currencyCode.empty() && PlatformUtil::isWeb();
    return inZelts ? SpriteManager::instance().GetSprite(BrimwellZeltsManager::ZELTS_SPRITE_NAME) : Sprite();
}

bool IAPManager::IsBundleActive(const IAPBundleConfig* bundle) const
{
    // The null test must come first, as config is read without a test of its own: a bundle is
    // expected to come from a loaded catalogue. The editor needs no product from the store, but
    // the prerequisites hold there too.
    return bundle && !config->disabled && (PlatformUtil::isEditor() || GetProduct(bundle->productId())) &&
           PrerequisiteHelper::CheckPrerequisites(bundle->prereqs);
}

bool IAPManager::IsCheckoutUnavailable() const
{
    // Waits for initialized, so that a request still under way does not pass for a store with
    // nothing to sell.
    return initialized && config && !config->disabled && !PlatformUtil::isEditor() && m_products.empty();
}

int IAPManager::GetBundlePurchaseCounter(const IAPBundleConfig& bundle) const
{
    return UserManager::instance().GetCounter(GetBundlePurchaseCounterKey(bundle), bundle.gameMode);
}

void IAPManager::SetBundlePurchaseCounter(const IAPBundleConfig& bundle, int value)
{
    UserManager::instance().SetCounter(GetBundlePurchaseCounterKey(bundle), value, bundle.gameMode);
}

void IAPManager::IncrementBundlePurchasedCounter(const IAPBundleConfig& bundle, int increment)
{
    SetBundlePurchaseCounter(bundle, SaturatedSum(GetBundlePurchaseCounter(bundle), increment));
}

void IAPManager::SetIsPayer(const IAPBundleConfig& bundle)
{
    // Marks the player both in the default model and in that of the bundle's mode. For a bundle of
    // the default mode the same flag is simply set twice.
    for (const GameMode mode : {GameMode::Default, bundle.gameMode})
        UserManager::instance().SetFlag(IS_PAYER, true, mode);
}

bool IAPManager::GetIsPayer(GameMode gameMode) const
{
    return UserManager::instance().GetFlag(IS_PAYER, gameMode);
}

void IAPManager::SetMostRecentPurchaseTime(const IAPBundleConfig& bundle)
{
    for (const GameMode mode : {GameMode::Default, bundle.gameMode})
        UserManager::instance().SetTimer("MostRecentPurchaseTime", ServerTime(), mode);
}

int IAPManager::CalculateRealMoneyValueOfGameModePurchases() const
{
    // Adds count times price for each bundle, sold or retired: three purchases at 499 cents add
    // 1497. A counter below zero counts as none, so it cannot lower the total.
    int total = 0;
    if (config)
        for (const auto* bundles : {&config->bundles, &config->retiredBundles})
            for (const IAPBundleConfig& bundle : *bundles)
                total = SaturatedSum(
                    total, SaturatedProduct(std::max(GetBundlePurchaseCounter(bundle), 0), bundle.realMoneyValue));
    return total;
}
}
