/*
 * Builds the page of upgrades over several frames and keeps it in step with purchases, resources
 * and endorsements. Rows live both in a map by upgrade name and as children of the grid, and the
 * two must change together. A purchase comes back through the callback set in Awake, which drops
 * the rows no longer on offer, then counts and sorts the rest. LateUpdate lets the rows in view
 * follow the purse, and redoes headers and order at a slower pace.
 */
#include "progression/upgrades/views/UpgradesDialog.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/endorsements/views/EndorsementDialog.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/shell/ResourcesPanel.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
// Influencers, then what can be bought, then the cheapest.
auto PlaceOf(const UpgradeGridItem& row)
{
    // Tuples compare from left to right and false sorts before true, hence the two negations. The
    // name comes last to break ties: SortRows uses this tuple as a map key, and two equal keys
    // would leave one row unsorted.
    return std::tuple(!row.upgradeConfig->IsInfluencer(), !row.CanPurchase(), row.GetCostAmount(),
                      Strings::ToLower(row.GetUniqueName()));
}

void PlayPurchaseSound()
{
    AudioManager::instance().Play("purchase_upgrade");
}
}

void UpgradesDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, endorsementsContainer, endorsementsHeader, resourcesPanel, upgradesHeader,
               secretUpgradesHeaderContainer, secretUpgradesHeader, buyAllUpgradesContainer, upgradesGridLayout,
               emptyNotice, upgradeGridItem, influencerUpgradeGridItem);
    BIND_HANDLERS(binder, &UpgradesDialog::OnPurchaseAllAvailableUpgradesClick, &UpgradesDialog::OnEndorsementsClick,
                  &UpgradesDialog::OnEndorsementsInfo, &UpgradesDialog::OnUpgradesInfo,
                  &UpgradesDialog::OnSecretUpgradesInfoClick);
}

void UpgradesDialog::Awake()
{
    BaseDialog::Awake();
    UpgradeManager::instance().upgradePurchasedCallbacks.Add(this, &UpgradesDialog::OnPurchaseUpgradeSuccess);
    // The lambda drops the argument of the callback, since the panel reads all its amounts anew.
    ResourceManager::instance().eventResourceModifiedCallbacks.Add(this, [this](const auto&) { RefreshResources(); });
    CandidateManager::instance().onAlignmentUpdatedCallbacks.Add(this, &UpgradesDialog::PopulateEndorsements);
    EndorsementManager::instance().skillUpdatedCallbacks.Add(this, [this](const auto&) { RefreshEndorsements(); });
    EndorsementManager::instance().pointsReclaimedCallbacks.Add(this, &UpgradesDialog::RefreshEndorsements);
    // Brings up the button to buy everything on a page that is already built, without building the
    // rows again.
    RetirementManager::instance().bankedPrestigeAppliedCallbacks.Add(this, &UpgradesDialog::ActivateBuyAllAvailable);
    if (instance)
        Log::Warning("Multiple UpgradesDialog detected.");
    else
        instance = this;
}

// Each wait hands a frame back to the game, so that making the rows and sorting them do not fall
// into the same one. The populated flag is set last, which keeps the timed refresh in LateUpdate
// away from a page that is half built.
Task UpgradesDialog::Populate()
{
    PopulateEndorsements();
    co_await NextFrame();
    PopulateUpgrades();
    co_await NextFrame();
    RefreshUpgrades();
    co_await NextFrame();
    PopulateResources();
    populated = true;
}

// After the pager's, which draws a page that comes into view in this frame.
void UpgradesDialog::LateUpdate()
{
    // Stands before the test of the interval, so buttons react at once while headers and order
    // wait for UPDATE_INTERVAL.
    RefreshRowsInView();
    if (!populated || !GameManager::IsReady() || !IsRefreshDue(m_lastUpdateTime, UPDATE_INTERVAL))
        return;
    RefreshEndorsements();
    RefreshUpgrades();
}

// Nobody can tap a row out of sight, so only those in view follow the purse; the others catch up when they come
// into view. Asked here once, and not by each of the hundreds of rows.
void UpgradesDialog::RefreshRowsInView() const
{
    if (!GameManager::IsReady() || !view().IsInView())
        return;
    for (const auto& [name, row] : upgradeGridItemsByName)
        if (row && row->view().IsInView())
            row->RefreshState();
}

void UpgradesDialog::OnUnstack(bool refreshDialog)
{
    BaseDialog::OnUnstack(refreshDialog);
    RefreshUpgrades();
}

// Once the section is there, it stays.
void UpgradesDialog::PopulateEndorsements()
{
    // Works as a latch: the manager is asked until it is ready once, and the flag never goes back
    // to false.
    m_endorsementsPopulated = m_endorsementsPopulated || EndorsementManager::instance().IsReady();
    endorsementsContainer.SetActive(m_endorsementsPopulated);
    RefreshEndorsements();
}

void UpgradesDialog::RefreshEndorsements() const
{
    // Before the section is shown there is no header to fill, and the endorsement callbacks may
    // arrive that early.
    if (!m_endorsementsPopulated)
        return;
    const std::string points = StringUtil::AddCommasAtThousands(EndorsementManager::instance().GetAvailablePoints());
    endorsementsHeader.SetText(Strings::ToUpper(Localize("endorsements_available", {{"points", points}})));
}

void UpgradesDialog::PopulateUpgrades()
{
    buyAllUpgradesContainer.SetActive(UpgradeManager::instance().AllowBuyAllUpgrades());
    // The map is emptied along with the grid, or its entries would go on naming rows that are
    // being destroyed.
    upgradeGridItemsByName.clear();
    UIUtil::DestroyChildren(upgradesGridLayout);
    for (const UpgradeItemConfig* upgrade : UpgradeManager::instance().GetPurchasableUpgradeItemConfigs())
        AddUpgradeGridItem(*upgrade);
}

void UpgradesDialog::PopulateResources() const
{
    if (!resourcesPanel)
        return;
    const std::vector<std::string>& types = ResourceManager::instance().eventResourceTypes;
    // The panel is for event resources only, so it is hidden outside an event and in an event
    // without resource types.
    const bool shown = GameManager::InEvent() && !types.empty();
    resourcesPanel->view().SetActive(shown);
    if (shown)
        resourcesPanel->Populate(types);
}

void UpgradesDialog::RefreshResources() const
{
    if (resourcesPanel)
        resourcesPanel->RefreshAmounts();
}

void UpgradesDialog::AddUpgradeGridItem(const UpgradeItemConfig& upgrade)
{
    // Both templates are handled as UpgradeGridItem, and the virtual Populate then does what the
    // kind of row needs.
    const Template& source = upgrade.IsInfluencer() ? influencerUpgradeGridItem : upgradeGridItem;
    if (auto* row = UIUtil::AddChildComponent<UpgradeGridItem>(upgradesGridLayout, source))
    {
        row->Populate(upgrade);
        // Entered only when the template yielded a row, so a failed creation leaves no empty
        // entry.
        upgradeGridItemsByName[upgrade.name] = row;
    }
}

void UpgradesDialog::PushNewUpgrade(const UpgradeItemConfig& upgrade)
{
    // A second row of the same name would take over the map entry and leave the first on the page,
    // out of reach of sorting and removal.
    if (GetUpgradeGridItem(upgrade.name))
        return;
    AddUpgradeGridItem(upgrade);
    RefreshUpgrades();
}

UpgradeGridItem* UpgradesDialog::GetUpgradeGridItem(std::string_view upgradeName) const
{
    // An unknown name gives an empty reference and so a null pointer, which callers must expect.
    return upgradeGridItemsByName.ValueOr(upgradeName).get();
}

// To be called after any change to the map, as the empty notice and the order of the rows both
// derive from it.
void UpgradesDialog::RefreshUpgrades()
{
    upgradesHeader.SetText(std::to_string(UpgradeManager::instance().GetCurrentUpgradesCount()));
    RefreshSecretUpgrades();
    emptyNotice.SetActive(upgradeGridItemsByName.empty());
    SortRows();
}

void UpgradesDialog::RefreshSecretUpgrades() const
{
    const int found = TrophyManager::instance().GetCurrentTrophyCount(TrophyType::SECRET_UPGRADE);
    // The section stays hidden until the first secret upgrade is found, so the player never sees a
    // count of zero.
    secretUpgradesHeaderContainer.SetActive(found >= 1);
    secretUpgradesHeader.SetText(
        fmt::format("{}/{}", found, TrophyManager::instance().GetMaxTrophyCount(TrophyType::SECRET_UPGRADE)));
}

void UpgradesDialog::SortRows() const
{
    // The map does the sorting: walking through it gives the rows in the order of PlaceOf.
    std::map<decltype(PlaceOf(std::declval<UpgradeGridItem>())), SceneObject*> sorted;
    for (const auto& [name, row] : upgradeGridItemsByName)
        sorted.emplace(PlaceOf(*row), &row->object());
    for (int index = 0; const auto& [place, row] : sorted)
    {
        // Places are filled from the top, so moving a row leaves those above it alone. A page
        // already in order is not touched at all.
        if (row->GetSiblingIndex() != index)
            row->SetSiblingIndex(index);
        ++index;
    }
}

void UpgradesDialog::OnPurchaseUpgradeSuccess(const UpgradeItemConfig& upgrade)
{
    // When everything is bought at once, the click handler plays the sound a single time at the
    // end.
    if (!isBuyAllUpgrades)
        PlayPurchaseSound();
    // Must come before the loop below, which may destroy the row that the animation takes its
    // title, icon and position from.
    if (const Ref<UpgradeGridItem>* bought = upgradeGridItemsByName.Find(upgrade.name); bought && *bought)
        FlyUpPurchase(**bought);
    // Walks over a copy, because erasing from the map would upset a walk over the map itself. All
    // rows are asked, not just the bought one, as a purchase can take others off offer too.
    for (const auto& [name, row] : StringMap<Ref<UpgradeGridItem>>(upgradeGridItemsByName))
        if (!UpgradeManager::instance().IsOnOffer(*row->upgradeConfig))
        {
            // Hidden first, so the row is out of sight no matter when the destruction takes
            // effect.
            row->view().SetActive(false);
            row->view().Destroy();
            upgradeGridItemsByName.erase(name);
        }
    RefreshResources();
    RefreshUpgrades();
}

// What was bought rises from where its row stood, before the row goes.
void UpgradesDialog::FlyUpPurchase(const UpgradeGridItem& row) const
{
    // The position is the row's offset from the dialog, since the label is attached to the dialog
    // and not to the row.
    if (view().IsInView())
        UIFlyUp::CreateAndAttachBonus(row.titleLabel.text(), view(), Color(), 0,
                                      row.view().stagePosition() - view().stagePosition(), row.iconSprite());
}

void UpgradesDialog::OnPurchaseAllAvailableUpgradesClick()
{
    // The list is complete before the first purchase and holds copies of the names, because the
    // purchase callback removes and reorders the very rows it was drawn from.
    const std::vector<std::string> chosen = ChooseAllAffordable();
    isBuyAllUpgrades = true;
    for (const std::string& name : chosen)
        UpgradeManager::instance().PurchaseUpgrade(name);
    isBuyAllUpgrades = false;
    if (!chosen.empty())
        PlayPurchaseSound();
    RefreshResources();
}

// Down the page until the cash runs out. Influencers stand first whatever they cost, so a dear one is passed over.
std::vector<std::string> UpgradesDialog::ChooseAllAffordable() const
{
    std::vector<std::string> chosen;
    BigInteger cash = ResourceManager::instance().GetResource(ResourceType::POINTS);
    for (const UpgradeGridItem* row : upgradesGridLayout->GetComponentsInChildren<UpgradeGridItem>())
    {
        // Upgrades without a price in POINTS are passed over, so this button never spends another
        // resource.
        const BigInteger* price = row->upgradeConfig->adjustedCost().Find(ResourceType::POINTS);
        if (!price || (*price > cash && row->upgradeConfig->IsInfluencer()))
            continue;
        // Below the influencers the rows that can be bought come by rising cost, so the first one
        // too dear ends the search.
        if (*price > cash)
            break;
        // With 100 in cash, an influencer at 150 is skipped, upgrades at 30 and 40 are taken and
        // leave 70 and then 30, and one at 60 stops the loop.
        cash -= *price;
        chosen.push_back(row->upgradeConfig->name);
    }
    return chosen;
}

void UpgradesDialog::OnEndorsementsClick()
{
    DialogManager::Open<EndorsementDialog>();
    TutorialManager::instance().TryTriggerTutorial("ftue_endorsements");
}

void UpgradesDialog::OnEndorsementsInfo()
{
    DialogManager::Open<GameHelpDialog>("endorsements");
}

void UpgradesDialog::OnUpgradesInfo()
{
    DialogManager::Open<GameHelpDialog>("upgrades");
}

void UpgradesDialog::OnSecretUpgradesInfoClick()
{
    DialogManager::Open<TrophiesDialog>(TrophyType::SECRET_UPGRADE);
}
}
