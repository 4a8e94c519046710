/*
 * Runs the screen of one box. Populate takes the configuration and builds the cells, and Refresh
 * then brings counts, buttons and the ad panel in line with GachaBoxManager. Later refreshes come
 * from Update, once per interval or sooner after the manager reports a pull or a changed pull
 * amount. The chosen amount lives in the manager, while m_pullCount is the number worked out from
 * it at the last refresh, and that number is what OnPullClick sends.
 */
#include "shop/boxes/views/GachaBoxDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "economy/costs/CostHelper.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/ModeConfig.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/boxes/views/GachaBoxInfoDialog.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"

namespace landslide
{
void GachaBoxDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, completionBackground, completionInfo, completionProgressLabel, completionProgressBar,
               completionGridItemLayout, gridItemTemplate, gachaBoxGridItemLayout);
    BIND_PARTS(binder, pullAmountButton, pullAmountLabel, pullButton, pullCostIcon, pullCostLabel, viewLootBoxButton,
               adsPanel, adInfoLabel, watchAndPullButton);
    BIND_HANDLERS(binder, &GachaBoxDialog::OnInfoClick, &GachaBoxDialog::OnViewLootBoxClick,
                  &GachaBoxDialog::OnChangePullAmountClick, &GachaBoxDialog::OnPullClick,
                  &GachaBoxDialog::OnViewAdClick);
}

// Keeps the pointer, and m_costToDisplay points into the same configuration, so the configuration
// must outlive the dialog's use of it. With null nothing is filled in, but the tutorial is still
// tried.
void GachaBoxDialog::Populate(const GachaBoxConfig* boxConfig)
{
    m_boxConfig = boxConfig;
    if (m_boxConfig)
    {
        SetTitleText(LocalizationManager::instance().GetGachaBoxName(m_boxConfig->name));
        // Only the first cost is displayed; whether a pull is affordable is checked against the
        // whole list.
        m_costToDisplay = m_boxConfig->costs.empty() ? nullptr : &m_boxConfig->costs.front();
        pullCostIcon.SetSprite(m_costToDisplay ? CostHelper::GetCostIcon(*m_costToDisplay) : Sprite());
        if (const UserEventTemplateConfig* world = ActiveEventTemplate())
            completionBackground.SetSprite(SpriteManager::instance().GetEventGridBackground(world->name));
        // Cells come before Refresh, which walks the existing cells to fill in their counts.
        PopulateCells();
        Refresh();
    }
    TutorialManager::instance().TryTriggerTutorial(TutorialName::GACHA_BOX);
}

// Clears both layouts first, so a second Populate replaces the cells and doesn't add to them. The
// completion prize goes to its own layout, and a box may have none.
void GachaBoxDialog::PopulateCells()
{
    UIUtil::DestroyChildren(completionGridItemLayout);
    UIUtil::DestroyChildren(gachaBoxGridItemLayout);
    if (m_boxConfig->completionItem)
        AddCell(completionGridItemLayout, *m_boxConfig->completionItem);
    for (const GachaBoxItemConfig& item : m_boxConfig->boxItems)
        AddCell(gachaBoxGridItemLayout, item);
}

void GachaBoxDialog::AddCell(const Widget& layout, const GachaBoxItemConfig& item) const
{
    if (auto* cell = UIUtil::AddChildComponent<GachaBoxGridItem>(layout, gridItemTemplate))
        cell->Populate(m_boxConfig->name, item);
}

void GachaBoxDialog::Start()
{
    BaseDialog::Start();
    // Both callbacks only fill the timer, so several of them between two updates lead to one
    // refresh.
    GachaBoxManager::instance().pullAmountUpdatedCallbacks.Add(this, &GachaBoxDialog::RefreshOnNextUpdate);
    GachaBoxManager::instance().gachaBoxPulledCallbacks.Add(this, &GachaBoxDialog::RefreshOnNextUpdate);
}

void GachaBoxDialog::Update()
{
    // The regular refresh keeps the ad cooldown and the affordability of a pull current even when
    // no callback arrives.
    if (GameManager::IsReady() && Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        Refresh();
}

void GachaBoxDialog::Refresh()
{
    if (!m_boxConfig)
        return;
    const bool completed = GachaBoxManager::IsGachaBoxCompleted(m_boxConfig->name);
    // Has to precede RefreshButtonPanel, which reads m_pullCount for the price and for the state
    // of the pull button.
    RefreshPullCount();
    RefreshCompletionPanel(completed);
    for (GachaBoxGridItem* cell : object().GetComponentsInChildren<GachaBoxGridItem>(Search::IncludeInactive))
        cell->Refresh();
    RefreshButtonPanel(completed);
    RefreshAdsPanel(completed);
}

// Turns the chosen amount into a count that the box can still give. With PULL_MAX, funds for 7
// pulls and 4 left, it is min(7, 4) = 4. With funds for none, max(0, 1) = 1, so the price of one
// pull is still shown. A fixed amount is not lowered to the funds: 10 chosen with 20 left stays
// 10.
void GachaBoxDialog::RefreshPullCount()
{
    const GachaBoxManager& boxes = GachaBoxManager::instance();
    const int wanted = boxes.pullAmount == GachaBoxManager::PULL_MAX
                           ? std::max(CostHelper::MaxPurchasableFromCosts(m_boxConfig->costs), 1)
                           : boxes.pullAmount;
    m_pullCount = std::min(wanted, boxes.GetPullsLeft(m_boxConfig->name));
}

void GachaBoxDialog::RefreshCompletionPanel(bool completed) const
{
    const int total = GachaBoxManager::instance().GetTotalPulls(m_boxConfig->name);
    // The manager reports what is left, so the pulled number is the difference: 100 in total with
    // 37 left shows 63/100.
    const int pulled = total - GachaBoxManager::instance().GetPullsLeft(m_boxConfig->name);
    completionProgressLabel.SetText(fmt::format("{}/{}", pulled, total));
    completionProgressBar.SetMaximum(static_cast<float>(total));
    completionProgressBar.SetValue(static_cast<float>(pulled));
    completionInfo.SetText(Localize(completed ? "gacha_box_complete" : "gacha_box_completion_info"));
}

void GachaBoxDialog::RefreshButtonPanel(bool completed) const
{
    const int amount = GachaBoxManager::instance().pullAmount;
    pullAmountButton.SetActive(!completed);
    pullButton.SetActive(!completed);
    viewLootBoxButton.SetActive(completed);
    // This label shows the chosen amount and the cost label the capped one: with 10 chosen and 4
    // left they read 10 and 4.
    pullAmountLabel.SetText(amount == GachaBoxManager::PULL_MAX
                                ? Localize("PullMaxLabel")
                                : Localize("PullAmountLabel", {{"amount", StringUtil::AddCommasAtThousands(amount)}}));
    // The count is 0 once nothing is left, and the first test then disables the button without
    // asking about costs.
    pullButton.SetInteractable(m_pullCount >= 1 && CostHelper::CanCoverCosts(m_boxConfig->costs, m_pullCount));
    if (m_costToDisplay)
        pullCostLabel.SetText(
            Localize("PullCostLabel", {{"count", StringUtil::AddCommasAtThousands(m_pullCount)},
                                       {"cost", CostHelper::LocalizeCostAmount(*m_costToDisplay, m_pullCount)}}));
}

void GachaBoxDialog::RefreshAdsPanel(bool completed) const
{
    adsPanel.SetActive(GachaBoxManager::AreFreePullAdsEnabled() && !completed);
    if (!adsPanel.IsActive())
        return;
    adInfoLabel.SetText(DescribeVideoPull());
    watchAndPullButton.SetInteractable(GachaBoxManager::CanTriggerFreePullAd(m_boxConfig));
}

std::string GachaBoxDialog::DescribeVideoPull() const
{
    // From one second upwards the text is the waiting time; at zero it describes the pull that the
    // video pays for. A box without costs leaves amount and resource blank.
    if (const int seconds = GachaBoxManager::GetFreePullAdsCooldown(m_boxConfig->name); seconds >= 1)
        return Localize("gacha_box_watch_and_pull_wait", {{"duration", TimeUtil::FormatTime(seconds, 2, false)}});
    return Localize("gacha_box_watch_and_pull_ready",
                    {{"amount", m_costToDisplay ? CostHelper::LocalizeCostAmount(*m_costToDisplay) : ""},
                     {"resource", m_costToDisplay ? CostHelper::LocalizeCostName(*m_costToDisplay) : ""}});
}

void GachaBoxDialog::OnInfoClick()
{
    DialogManager::Open<GameHelpDialog>("gacha_boxes");
}

void GachaBoxDialog::OnViewLootBoxClick()
{
    if (m_boxConfig)
        ShowGachaBoxContent(m_boxConfig->name);
}

void GachaBoxDialog::OnChangePullAmountClick()
{
    GachaBoxManager::instance().IncrementPullAmount();
}

void GachaBoxDialog::OnPullClick()
{
    GachaBoxManager::instance().PullGachaBox(m_boxConfig, m_pullCount);
}

void GachaBoxDialog::OnViewAdClick()
{
    // Checked again because the button's state dates from the last refresh and may have changed
    // since.
    if (!GachaBoxManager::CanTriggerFreePullAd(m_boxConfig))
        return;
    // An eligible player without a loaded video gets an alert, and the free pull flow is not
    // started.
    if (AdManager::instance().IsVideoAdAvailable())
        return GachaBoxManager::instance().TriggerFreePullAdFlow(m_boxConfig);
    DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize("AlertMessage_AdsUnavailable"));
}
}
