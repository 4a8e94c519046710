/*
 * Fills a dialog with the contracts of one type, joined by trophies on the trophy tab, and keeps
 * it current. Populate is the full rebuild: it records the type, then sets the tab, rows, header
 * and order from it. Refresh only redraws the rows that exist, while a reset or a claim goes
 * through the rebuild. Both depend on contractType, which also decides what the shared
 * remainingTime label shows: a countdown checked on each Update, or a trophy count.
 */
#include "progression/contracts/views/ContractsDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "progression/contracts/ContractsManager.h"
#include "progression/contracts/views/ContractsGridItem.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TieredRows.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialName.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// The position of a type here is its index into SelectedTabs and NotSelectedTabs, so the orders
// must match: WEEKLY is found at 1 and turns on SelectedTabs[1].
constexpr std::array<std::string_view, 3> TABS{ContractType::DAILY, ContractType::WEEKLY, ContractType::TROPHY};

// The finished ones come first.
ContractsManager::Entries ContractsOfType(std::string_view type)
{
    const ContractsManager& contracts = ContractsManager::instance();
    ContractsManager::Entries entries;
    // The user's data gives finished contracts by name, so each is looked up again, and a name
    // without an entry is passed over.
    for (const auto& [name, finished] : UserManager::instance().GetFinishedContracts())
        if (const auto entry = contracts.contractEntriesByName.ValueOr(name); entry && finished.type == type)
            entries.push_back(entry);
    // A type without active contracts counts as an empty list. The finished check keeps a contract
    // that the first loop took from appearing twice.
    for (const auto& entry : contracts.TryGetActiveContractsByType(type).value_or(ContractsManager::Entries()))
        if (!contracts.IsFinishedContract(entry->name))
            entries.push_back(entry);
    return entries;
}

bool IsListed(const ContractEntry& entry)
{
    const ContractsManager& contracts = ContractsManager::instance();
    const ContractItemConfig* config = contracts.GetContractItemConfig(entry.name);
    // A contract without a config stays hidden, and so does one whose linked contract has been
    // claimed.
    return config && PrerequisiteHelper::CheckPrerequisites(config->showPrereqs) &&
           !contracts.IsLinkedContractClaimed(*config);
}

std::string Balance(std::string_view resourceType)
{
    return BigIntegerUtil::Abbreviate(ResourceManager::instance().GetResource(resourceType));
}

std::string TrophyCountText()
{
    const TrophyManager& trophies = TrophyManager::instance();
    return Localize("TrophyCountContracts",
                    {{"current", std::to_string(trophies.GetCurrentTrophyCount(TrophyType::TROPHY))},
                     {"max", std::to_string(trophies.GetMaxTrophyCount(TrophyType::TROPHY))}});
}
}

void ContractsDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, remainingTime, premiumCurrencyContainer, premiumCurrencyAmount, contractsCurrencyContainer,
               contractsCurrencyParticles, ParticleAnimation_All, ParticleAnimation_Notched, contractsCurrencyAmount,
               contractsGridItemTemplate, contractsGridItemLayout, scrollView, SelectedTabs, NotSelectedTabs,
               contractAnimator, trophyTabButton);
    BIND_HANDLERS(binder, &ContractsDialog::SelectPanel);
}

void ContractsDialog::Awake()
{
    BaseDialog::Awake();
    // The first dialog to wake keeps the static instance. A second one logs and runs on, but
    // cannot be reached through it.
    if (instance)
        Log::Warning("Multiple PointsPanel detected.");
    else
        instance = this;
}

void ContractsDialog::Start()
{
    BaseDialog::Start();
    // An update redraws rows in place. A reset or a claim can change which contracts belong in the
    // list, so those two rebuild it.
    ContractsManager::instance().contractsUpdatedCallbacks.Add(this, &ContractsDialog::Refresh);
    ContractsManager::instance().OnContractReset.Add(this, &ContractsDialog::RePopulate);
    // Populate takes the string that the event passes as the type to show, so a claim can also
    // switch the tab.
    ContractEntry::Events::OnEntryClaim.Add(this, &ContractsDialog::Populate);
    TrophyManager::instance().trophiesUpdatedCallbacks.Add(this,
                                                           [this]
                                                           {
                                                               // Trophy entries are listed on the trophy tab alone,
                                                               // so the other tabs skip the work.
                                                               if (contractType == ContractType::TROPHY)
                                                                   Refresh();
                                                           });
    const bool notched = SystemInfoHelper::IsNotched();
    ParticleAnimation_All.SetActive(!notched);
    ParticleAnimation_Notched.SetActive(notched);
}

void ContractsDialog::Populate(const std::string& type)
{
    ContractsManager& contracts = ContractsManager::instance();
    // Leaving here keeps the old contractType, so SelectPanel does not mistake the type that
    // failed to load for the current one, and a later tap tries again.
    if (!contracts.initialized)
        return Log::Warning("Contract Manager was not initialized");
    trophyTabButton.SetActive(!GameManager::InEvent());
    contracts.UpdateContracts();
    contracts.ShowNotification = false;
    // Set before the calls below, since the countdown, the rows and the header read it. RePopulate
    // passes this very member in, which the assignment allows.
    contractType = type;
    SetTitleText(Localize("DialogTitle_ContractsDialog"));
    // A type that is not in TABS leaves the tab widgets as they were.
    if (const auto tab = std::ranges::find(TABS, type); tab != TABS.end())
        SelectTab(static_cast<std::size_t>(tab - TABS.begin()));
    PopulateRows();
    RefreshHeaderPanel();
    // Has to follow PopulateRows, because it works on the rows made there.
    SortContracts();
    TutorialManager::instance().TryTriggerTutorial(TutorialName::CONTRACTS);
}

void ContractsDialog::SelectPanel(const std::string& panelName)
{
    if (panelName.empty())
        return Log::Info("Unable to select panel. Null panel name");
    // A tap on the open tab neither rebuilds the list nor counts as navigation.
    if (panelName == contractType)
        return;
    AnalyticsHelper::TrackNavActionEvent("main_menu", "quest_panel", Strings::ToLower(panelName), "open");
    Populate(panelName);
    // Done here and not in Populate, which also runs on claims and resets, when the player may be
    // partway down the list.
    scrollView.SetVerticalPosition(1);
}

void ContractsDialog::SelectTab(std::size_t index)
{
    // Bounded by both lists, so that the index stays valid when one is shorter.
    for (std::size_t i = 0; i < SelectedTabs.size() && i < NotSelectedTabs.size(); ++i)
    {
        SelectedTabs[i].SetActive(i == index);
        NotSelectedTabs[i].SetActive(i != index);
    }
    // The label may still hold the text of the tab just left. With 90 seconds remaining, the
    // countdown compares this 0 with 90, sees a change and writes the text at once.
    m_timeRemaining = 0;
    RefreshCountdown();
}

// A trophy is defined in one engine only, so its tab lists those of both.
void ContractsDialog::PopulateRows()
{
    UIUtil::DestroyChildren(contractsGridItemLayout);
    // These refs point at the rows just destroyed. Left in place, Refresh and SortContracts would
    // still walk them.
    contractsGridItems.clear();
    for (const auto& entry : ContractsOfType(contractType))
        if (IsListed(*entry))
            AddRow(entry);
    if (contractType == ContractType::TROPHY)
        for (const auto& entry : TrophyManager::instance().GetTrophyEntriesByType(TrophyType::TROPHY))
            if (!entry->secret)
                AddRow(entry);
}

void ContractsDialog::AddRow(std::shared_ptr<TieredEntry> entry)
{
    auto* row = UIUtil::AddChildComponent<ContractsGridItem>(contractsGridItemLayout, contractsGridItemTemplate);
    // Nothing is stored without a row, so contractsGridItems gains only rows that were created and
    // populated.
    if (!row)
        return;
    // The name is read before the move below, which leaves entry null.
    row->object().SetName(entry->name);
    row->Populate(std::move(entry));
    contractsGridItems.push_back(row);
}

// Does not change which rows exist: a contract whose prerequisites have just been met appears at
// the next Populate.
void ContractsDialog::Refresh()
{
    RefreshHeaderPanel();
    RefreshTrophyGridItems();
    SortContracts();
}

void ContractsDialog::RefreshHeaderPanel()
{
    premiumCurrencyContainer.SetActive(!GameManager::InEvent());
    premiumCurrencyAmount.SetText(Balance(ResourceType::PREMIUM));
    contractsCurrencyAmount.SetText(Balance(ResourceType::CONTRACT));
    // The trophy tab uses the countdown's label for its count. RefreshCountdown returns early on
    // that tab, so it does not overwrite it.
    if (contractType == ContractType::TROPHY)
        remainingTime.SetText(TrophyCountText());
}

// At zero the text stays, until the reset fills the dialog again.
void ContractsDialog::RefreshCountdown()
{
    const bool daily = contractType == ContractType::DAILY;
    if (!daily && contractType != ContractType::WEEKLY)
        return;
    const int left = ContractsManager::GetTimeUntilReset(daily ? ContractsManager::DAILY_RESET_TIMER
                                                               : ContractsManager::WEEKLY_RESET_TIMER);
    // This runs on each Update, so text is built only when the value differs from the last one.
    // The exchange stands first so that the new value is kept even when it is 0 and no text is
    // written.
    if (std::exchange(m_timeRemaining, left) != left && left >= 1)
        remainingTime.SetText(Localize("contracts_remaining_time", {{"time", TimeUtil::FormatTime(left, 2)}}));
}

void ContractsDialog::RefreshTrophyGridItems()
{
    for (const auto& row : contractsGridItems)
        if (row)
            row->Refresh();
}

void ContractsDialog::SortContracts()
{
    std::vector<TieredRows::Row> rows;
    // Rows with something to claim are gathered in list order and handed over together.
    // contractsGridItems itself is not reordered.
    for (const auto& row : contractsGridItems)
        if (row && row->GetContractEntry()->HasUnclaimedRewards())
            rows.push_back({row->GetContractEntry(), row->view()});
    TieredRows::MoveToTop(std::move(rows));
}

void ContractsDialog::AnimateContractCurrency()
{
    // A call during a running celebration is dropped, not queued, and so is one with a part
    // missing.
    if (!m_contractContainerAnimating && contractsCurrencyContainer && contractAnimator && contractsCurrencyParticles)
        StartTask(CelebrateCurrency());
}

Task ContractsDialog::CelebrateCurrency()
{
    m_contractContainerAnimating = true;
    contractsCurrencyParticles.SetActive(true);
    // Gives the particles a frame of being active before the trigger is set.
    co_await NextFrame();
    contractAnimator.SetTrigger("ContractsEarned");
    // The particles and the flag last 2 seconds from the trigger, whatever the length of the
    // animation, so a longer animation needs a larger constant.
    co_await Seconds(CONTRACT_CONTAINER_ANIMATE_DURATION);
    contractsCurrencyParticles.SetActive(false);
    m_contractContainerAnimating = false;
}
}
