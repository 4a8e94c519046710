/*
 * Declares a dialog that shows one contract type at a time, together with its bound parts, the
 * current type and the rows built for it. Populate chooses a type and Refresh redraws it, while
 * Update drives the countdown.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class ContractsGridItem;
class TieredEntry;

// The contracts of one type at a time: daily, weekly or trophies.
class ContractsDialog : public BaseDialog
{
public:
    static constexpr float CONTRACT_CONTAINER_ANIMATE_DURATION = 2;

    static inline Ref<ContractsDialog> instance;

    void Populate(const std::string& type);
    // Rebuilds for the type already shown, which is empty before the first Populate.
    void RePopulate() { Populate(contractType); }
    void Refresh();
    void SelectPanel(const std::string& panelName);
    void AnimateContractCurrency();

    Label remainingTime;
    Widget premiumCurrencyContainer;
    Label premiumCurrencyAmount;
    Widget contractsCurrencyContainer;
    Widget contractsCurrencyParticles;
    Widget ParticleAnimation_All;
    Widget ParticleAnimation_Notched;
    Label contractsCurrencyAmount;
    Template contractsGridItemTemplate;
    Widget contractsGridItemLayout;
    ScrollView scrollView;
    // Daily, weekly, trophies.
    std::vector<Widget> SelectedTabs;
    // Matches SelectedTabs index by index; a widget without a partner is ignored.
    std::vector<Widget> NotSelectedTabs;
    Animator contractAnimator;
    Button trophyTabButton;

    std::string contractType;
    // Kept in order of creation, which can differ from the order on screen after SortContracts.
    std::vector<Ref<ContractsGridItem>> contractsGridItems;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override { RefreshCountdown(); }

    void SelectTab(std::size_t index);
    void PopulateRows();
    void AddRow(std::shared_ptr<TieredEntry> entry);
    void RefreshHeaderPanel();
    void RefreshCountdown();
    void RefreshTrophyGridItems();
    void SortContracts();
    Task CelebrateCurrency();

    // The countdown value last seen, or 0 after a change of tab to force a rewrite.
    int m_timeRemaining = 0;
    // Set while CelebrateCurrency runs, to keep a second one from starting.
    bool m_contractContainerAnimating = false;
};
}
