/*
 * Declares the screen on which a box is viewed and pulled. Its public widgets are filled by Bind,
 * and its private state is a borrowed configuration plus values that Refresh derives from it.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
struct CostConfig;
struct GachaBoxConfig;
struct GachaBoxItemConfig;

// A box's screen: what is left in it, its completion prize, and the buttons that pull.
class GachaBoxDialog : public BaseDialog
{
public:
    // Compared with m_intervalTimer, which Update passes to Time::Elapsed.
    static constexpr float UPDATE_INTERVAL = 1;

    void Populate(const GachaBoxConfig* boxConfig);
    void Refresh();
    // Fills the timer to the interval, so the work is left to Update and the caller's own step
    // finishes first.
    void RefreshOnNextUpdate() { m_intervalTimer = UPDATE_INTERVAL; }

    void OnInfoClick();
    void OnViewLootBoxClick();
    void OnChangePullAmountClick();
    void OnPullClick();
    void OnViewAdClick();

    Image completionBackground;
    Label completionInfo;
    Label completionProgressLabel;
    Slider completionProgressBar;
    Widget completionGridItemLayout;
    // Serves both layouts: the completion prize and the ordinary items are built from this one
    // template.
    Template gridItemTemplate;
    Widget gachaBoxGridItemLayout;
    Button pullAmountButton;
    Label pullAmountLabel;
    Button pullButton;
    Image pullCostIcon;
    Label pullCostLabel;
    Button viewLootBoxButton;
    Widget adsPanel;
    Label adInfoLabel;
    Button watchAndPullButton;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;
    void PopulateCells();
    void AddCell(const Widget& layout, const GachaBoxItemConfig& item) const;
    void RefreshPullCount();
    void RefreshCompletionPanel(bool completed) const;
    void RefreshButtonPanel(bool completed) const;
    void RefreshAdsPanel(bool completed) const;
    std::string DescribeVideoPull() const;

    const GachaBoxConfig* m_boxConfig = nullptr;
    // Points at the first entry of the box's costs, or is null when it has none.
    const CostConfig* m_costToDisplay = nullptr;
    // What the pull button will ask for.
    int m_pullCount = 0;
    // Starts full, so the first Update need not wait out an interval.
    float m_intervalTimer = UPDATE_INTERVAL;
};
}
