/*
 * Declares a dialog that fills a container with sale rows, a button with separate handling for its
 * locked and unlocked states, and a notification dot that answers for itself whether to show.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// The forward declaration is enough here, as the config is only passed by reference; code that
// reads its fields needs the full definition.
struct UserEventSaleConfig;

// Every sale has a row; those that are not on hide themselves.
class UserEventSalesDialog : public BaseDialog
{
public:
    void Populate();

    Layout salesContainer;
    Image imagePanel;
    Label textDescription;
    Label textPremium;
    Template DynamicSalePrefab;
    Template TierSalePrefab;

private:
    void Bind(Binder& binder) override;
    void AddRow(UserEventSaleConfig& sale) const;
    void RefreshPremium() const;
};

class UserEventSalesButton : public BehaviouralStatesButton
{
public:
    void Refresh() override;
    void OnClick() override;

    Widget lockedSprite;

private:
    void Bind(Binder& binder) override;
    void ProcessLocked() override;
    void ProcessUnlocked() override;
};

class UserEventSalesNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
