/*
 * Declares the upgrades page, whose public methods let other code add a row, look one up or ask
 * for a refresh. Populate has to run before the timed refresh starts, and the widgets and
 * templates are filled in by Bind.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/IEnumeratorPopulate.h"

namespace landslide
{
class ResourcesPanel;
class UpgradeGridItem;
struct UpgradeItemConfig;

// The page of the upgrades on offer, with the way in to the endorsements.
class UpgradesDialog : public BaseDialog, public IEnumeratorPopulate
{
public:
    // Time between two refreshes of headers and order; rows in view do not wait for it.
    static constexpr float UPDATE_INTERVAL = 1;

    // The first dialog to awake takes this place, and a later one only logs a warning while it is
    // held.
    static inline Ref<UpgradesDialog> instance;

    Task Populate() override;
    void OnUnstack(bool refreshDialog) override;
    void PushNewUpgrade(const UpgradeItemConfig& upgrade);
    // Null when no row of that name is on the page. The row may be destroyed by a later purchase,
    // so do not keep the pointer.
    UpgradeGridItem* GetUpgradeGridItem(std::string_view upgradeName) const;
    void RefreshUpgrades();
    void OnPrestigeCurrencyChanged() { PopulateEndorsements(); }
    void ActivateBuyAllAvailable() const { buyAllUpgradesContainer.SetActive(true); }

    void OnPurchaseAllAvailableUpgradesClick();
    void OnEndorsementsClick();
    void OnEndorsementsInfo();
    void OnUpgradesInfo();
    void OnSecretUpgradesInfoClick();

    bool populated = false;
    // True only while the click handler works through its list, to silence the sound of the single
    // purchases.
    bool isBuyAllUpgrades = false;
    // Only the rows that are on show.
    StringMap<Ref<UpgradeGridItem>> upgradeGridItemsByName;

    Widget endorsementsContainer;
    Label endorsementsHeader;
    Ref<ResourcesPanel> resourcesPanel;
    Label upgradesHeader;
    Widget secretUpgradesHeaderContainer;
    Label secretUpgradesHeader;
    Widget buyAllUpgradesContainer;
    Widget upgradesGridLayout;
    Widget emptyNotice;
    Template upgradeGridItem;
    Template influencerUpgradeGridItem;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    void PopulateEndorsements();
    void RefreshEndorsements() const;
    void RefreshRowsInView() const;
    void PopulateUpgrades();
    void PopulateResources() const;
    void RefreshResources() const;
    void RefreshSecretUpgrades() const;
    void AddUpgradeGridItem(const UpgradeItemConfig& upgrade);
    void SortRows() const;
    void OnPurchaseUpgradeSuccess(const UpgradeItemConfig& upgrade);
    void FlyUpPurchase(const UpgradeGridItem& row) const;
    std::vector<std::string> ChooseAllAffordable() const;

    double m_lastUpdateTime = 0;
    // Once true it stays true, and endorsement refreshes do nothing before that.
    bool m_endorsementsPopulated = false;
};
}
