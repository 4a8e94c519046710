/*
 * Declares the sales dialog, its feature button and the dot that marks a reward waiting to be
 * claimed. The dialog is filled from outside through Populate, while the button and the dot read
 * their state from the manager.
 */
#pragma once

#include "shop/sales/GameSalesConfig.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Shows one sale: a chain's active one, or the pool's current one.
class GameSalesDialog : public BaseDialog
{
public:
    // Returns early without an active sale. The config must stay alive while the dialog is open,
    // because the rows keep pointers into it.
    void Populate(const GameSaleChainConfig& saleChainConfig, const std::string& trackingOrigin);
    void Populate(const SurfacingSaleConfig& surfacingSaleConfig, const std::string& trackingOrigin);

private:
    void Bind(Binder& binder) override;
    void PopulateProgressPanel(const GameSaleChainConfig& chain);
    void PopulateBottomPanel(const GameSaleConfig& sale, const std::string& groupName,
                             const std::string& trackingOrigin);
    void PopulateSprites(const GameSaleConfig& sale);
    // Gives an empty template for a type that has no row.
    Template RowTemplate(GameSaleItemType type) const;

    Widget progressPanel;
    Template progressTemplate;
    Label saleTitle;
    Widget salesItemLayout;
    Template iapTemplate;
    Template shopTemplate;
    Template claimTemplate;
    Image bottomImage;
};

class GameSalesButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;

private:
    // Called at the end of a Refresh that leaves the button visible, so a chain is selected by
    // then.
    void IntroduceOnce();
};

class GameSalesButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
