/*
 * Fills the sales dialog and drives the feature button that opens it. Both Populate overloads find
 * the sale to show, set the title, build one row per item from the template for its type, and
 * report an impression; the chain version also builds progress tiles. The button follows the
 * manager's active chain and hides when the first item of its sale has no active bundle. Rows keep
 * pointers to the config's items, so the config has to outlive them.
 */
#include "shop/sales/views/GameSalesDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/sales/views/GameSalesGridItems.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// Set from two places: opening the chain named below, and a button refresh that finds no active
// bundle to sell.
void MarkLastChance()
{
    UserManager::instance().SetFlag("sale_lastChance", true, GameMode::Default);
}

void TrackImpression(std::string_view origin, std::string_view element, const std::string& groupName,
                     const GameSaleConfig& sale)
{
    // The group comes first: sale "b" of chain "a" is reported as "a;b".
    AnalyticsHelper::TrackNavActionEvent(origin, element, "", AnalyticsHelper::NAV_ACTION_IMPRESSION,
                                         groupName + ";" + sale.name);
}
}

void GameSalesDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, progressPanel, progressTemplate, saleTitle, salesItemLayout, iapTemplate, shopTemplate,
               claimTemplate, bottomImage);
}

void GameSalesDialog::Populate(const GameSaleChainConfig& saleChainConfig, const std::string& trackingOrigin)
{
    // With no active sale the dialog is left as it was built and no impression is reported.
    const GameSaleConfig* sale = saleChainConfig.activeSale;
    if (!sale)
        return;
    SetTitleText(Localize("GameSaleChainTitle_" + saleChainConfig.name));
    PopulateProgressPanel(saleChainConfig);
    PopulateBottomPanel(*sale, saleChainConfig.name, trackingOrigin);
    PopulateSprites(*sale);
    TrackImpression(trackingOrigin, "GameSalesDialog", saleChainConfig.name, *sale);
    // Tests the chain's first sale, not the active one, so the flag is set whichever of its sales
    // is showing. An active sale implies that the list is not empty.
    if (saleChainConfig.sales.front().name == "nbp2_499_lastChance")
        MarkLastChance();
}

void GameSalesDialog::Populate(const SurfacingSaleConfig& surfacingSaleConfig, const std::string& trackingOrigin)
{
    const GameSaleConfig* sale = surfacingSaleConfig.GetCurrentSale();
    if (!sale)
        return;
    SetTitleText(Localize("SurfacingSaleTitle_" + sale->name));
    // Surfacing sales are not steps of a sequence, so there is no progress to show.
    progressPanel.SetActive(false);
    PopulateBottomPanel(*sale, surfacingSaleConfig.name, trackingOrigin);
    PopulateSprites(*sale);
    TrackImpression(trackingOrigin, "GameSurfacingSalesDialog", surfacingSaleConfig.name, *sale);
}

void GameSalesDialog::PopulateProgressPanel(const GameSaleChainConfig& chain)
{
    // A chain with a single sale gets no tiles: the panel is hidden, and the loop stops at once
    // because it tests the panel too.
    progressPanel.SetActive(chain.GetTotalSaleCount() > 1);
    // Old tiles go first, or filling the dialog again would add to them.
    UIUtil::DestroyChildren(progressPanel);
    for (int index = 0; progressPanel.IsActive() && index < chain.GetTotalSaleCount(); ++index)
        if (auto* tile = UIUtil::AddChildComponent<GameSalesProgressGridItem>(progressPanel, progressTemplate))
            tile->Populate(chain.name, index, chain.activeSaleIndex);
}

void GameSalesDialog::PopulateBottomPanel(const GameSaleConfig& sale, const std::string& groupName,
                                          const std::string& trackingOrigin)
{
    saleTitle.SetText(Localize("GameSaleTitle_" + sale.name));
    UIUtil::DestroyChildren(salesItemLayout);
    // Binds by reference because the row stores the item's address; a copy would be gone after the
    // loop step. An item for which no row is made is skipped with a warning, and the others still
    // appear.
    for (const GameSaleItemConfig& item : sale.saleItems)
        if (auto* row = UIUtil::AddChildComponent<GameSalesGridItemBase>(salesItemLayout, RowTemplate(item.type)))
            row->Populate(item, trackingOrigin, groupName);
        else
            Log::Warning("Cannot populate GameSalesGridItem, unsupported type {}", EnumName(item.type));
}

Template GameSalesDialog::RowTemplate(GameSaleItemType type) const
{
    using enum GameSaleItemType;
    // A type without a row, such as None, gives an empty template.
    return type == IAP ? iapTemplate : type == Shop ? shopTemplate : type == Claim ? claimTemplate : Template();
}

void GameSalesDialog::PopulateSprites(const GameSaleConfig& sale)
{
    SpriteManager& sprites = SpriteManager::instance();
    // An unknown name yields the missing sprite, recognised by its file; the picture already in
    // the dialog is then kept.
    if (const Sprite sprite = sprites.GetSprite(sale.bottom_sprite); sprite.file != sprites.missingSprite.file)
        bottomImage.SetSprite(sprite);
}

void GameSalesButton::Refresh()
{
    const GameSalesManager& sales = GameSalesManager::instance();
    if (!sales.CanShowGameSalesDialog())
        return Disable();
    // CanShowGameSalesDialog has just confirmed the chain, and a selected chain has an active
    // sale.
    const GameSaleConfig& sale = *sales.activeSaleChain->activeSale;
    // Only the first item decides. Bundles in later items do not keep the button visible.
    if (sale.saleItems.empty() || !sales.GetActiveIAPBundle(sale.saleItems.front()))
    {
        MarkLastChance();
        return Disable();
    }
    SetIconSprite(SpriteManager::instance().GetSalesSprite(sale.name));
    // Less than 1 covers both a sale with no end and one whose time has run out, so neither shows
    // a countdown.
    SetLabelText(sale.GetTimeLeftToEnd() < 1 ? "" : TimeUtil::FormatTime(sale.GetTimeLeftToEnd(), 2));
    view().SetActive(true);
    IntroduceOnce();
}

// Opens the dialog by itself once per player. While the game is not ready the flag stays unset, so
// a later Refresh tries again.
void GameSalesButton::IntroduceOnce()
{
    constexpr std::string_view INTRODUCED = "showAfterFTUE";
    if (UserManager::instance().GetFlag(INTRODUCED) || !GameManager::IsReady())
        return;
    OnClick();
    UserManager::instance().SetFlag(INTRODUCED, true);
}

void GameSalesButton::OnClick()
{
    // Read again at the click, since the chain may have ended after the last Refresh.
    if (const GameSaleChainConfig* chain = GameSalesManager::instance().activeSaleChain)
        DialogManager::Open<GameSalesDialog>(*chain, "FeatureButton");
}

bool GameSalesButtonNotificationDot::ShouldShowRedDot()
{
    return GameSalesManager::instance().HasClaimableRewards();
}
}
