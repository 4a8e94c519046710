/*
 * Shows the investments as floors of a building, made from floor templates and stacked in a
 * scrolled grid. Floors are kept in a map by investment name, through which other code such as the
 * notification dot reaches their state. The dialog is published through a static reference that
 * can be empty, so callers test it before use.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/IEnumeratorPopulate.h"

namespace landslide
{
class InvestmentGridItem;
class InvestmentSpeedBoostPanel;
struct InvestmentItemConfig;

// The building: one floor for each investment that was unlocked when it was last built.
class InvestmentsDialog : public BaseDialog, public IEnumeratorPopulate
{
public:
    enum class FitMode
    {
        // The page keeps its height while a tutorial moves floors about.
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    static constexpr float UPDATE_INTERVAL = 1;
    static constexpr const char* HINT_TEMPLATE_NAME = "InvestmentHint";
    static constexpr const char* HAS_SWIPED_FLAG = "UserHasSwipedInInvestmentsDialog";

    static inline Ref<InvestmentsDialog> instance;

    Task Populate() override;
    void PopulateInvestments();
    void OnUnstack(bool refreshDialog) override;

    InvestmentGridItem* GetInvestmentGridItem(std::string_view investmentName) const;
    void SetInvestmentIsPurchaseLocked(std::string_view investmentName, bool locked) const;
    bool IsInvestmentReadyToCollect(std::string_view investmentName) const;
    bool WasTapToCollectTapped(std::string_view investmentName) const;
    void ToggleForceShowPerSec() const;

    void EnableInvestmentsGridLayoutGroup(bool enabled) const { investmentsGridLayoutGroup.SetEnabled(enabled); }
    void EditContentSizeFitterVerticalFit(FitMode mode) const;
    // The vertical position is measured from the bottom, so 0 is the lowest point.
    void SetScrollToBottom() const { scrollRect.SetVerticalPosition(0); }
    // Starts the work as a task, so the caller can't count on the new size and scroll position
    // being in place when this returns.
    void NormalizeContentSizeFitterAndSetScrollToBottom() { StartTask(Normalize()); }
    void HasSwiped();
    // AddToBuilding is const, so the roof and the street do not enter investmentGridItemsByName
    // and are not taken for floors.
    void AddRoof() const { AddToBuilding("Roof"); }
    void AddStreet() const { AddToBuilding("Street"); }

    bool populated = false;
    bool hasSwiped = false;
    // The notification dot walks this map and reads each floor without a null test, so an entry
    // must refer to a live floor.
    StringMap<Ref<InvestmentGridItem>> investmentGridItemsByName;
    Widget investmentSwipeHint;
    Puppet investmentSwipeHintSkeleton;

    Ref<InvestmentSpeedBoostPanel> speedBoostPanel;
    Layout investmentsGridLayoutGroup;
    Template investmentGridItemTemplate;
    // For the ground floor.
    Template investmentGridItemTemplate0;
    Widget investmentGrid;
    Widget background;
    ScrollView scrollRect;
    Widget contentSizeFitter;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    Task Normalize();
    void DemolishFloors();
    void AddFloor(const InvestmentItemConfig& investment, const Template& source);
    void AddToBuilding(std::string_view templateName) const;
    void RefreshSpeedBoostPanel();
    void RefreshBackground() const;
    void HintUpperBussineses();
    void PlaceFiguresComingIntoView();
    void AddInvestemntsSwipeHint();

    double m_lastUpdateTime = 0;
    // Where the building was drawn when its floors last caught up.
    Widget::Placement m_placement;
};
}
