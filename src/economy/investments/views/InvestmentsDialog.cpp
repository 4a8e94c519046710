/*
 * Builds the building, one floor for each unlocked investment, and keeps its surroundings current.
 * Populate waits for the managers, fills everything and sets populated last; until then Update
 * does nothing. After that Update looks at the boost panel, the street and the swipe hint at
 * intervals, while the placing of figures hangs on the engine's call before drawing. Floors are
 * found by name in investmentGridItemsByName, which is emptied and refilled with the building, so
 * a pointer to a floor should not be kept across a rebuild.
 */
#include "economy/investments/views/InvestmentsDialog.h"

#include "core/assets/ArchetypeManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/resources/ResourceManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/speedboost/views/InvestmentSpeedBoostPanel.h"
#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
namespace
{
bool AreManagersReady()
{
    if (!InvestmentSpeedBoostManager::instance().initialized)
        return false;
    return UserManager::instance().initialized && ResourceManager::instance().initialized &&
           InvestmentManager::instance().initialized;
}

constexpr const char* STREET_SIDE_TAG = "streetSide";

std::string Alignment()
{
    const CandidateModel* candidate = UserManager::instance().Store(&UserModel::selectedCandidate);
    return candidate ? candidate->alignment : "";
}

// Between a retirement and the next candidate the street keeps the side that it last had.
std::string StreetSide()
{
    UserManager& users = UserManager::instance();
    const std::string side = Alignment();
    if (side.empty())
        return users.GetTag(STREET_SIDE_TAG);
    // The background asks for the side again and again, so the tag is written only when it
    // differs.
    if (users.GetTag(STREET_SIDE_TAG) != side)
        users.SetTag(STREET_SIDE_TAG, side);
    return side;
}
}

void InvestmentsDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, investmentsGridLayoutGroup, investmentGridItemTemplate, investmentGridItemTemplate0,
               investmentGrid, background, scrollRect, contentSizeFitter);
    BIND_PARTS(binder, speedBoostPanel);
    BIND_HANDLERS(binder, &InvestmentsDialog::HasSwiped, &InvestmentsDialog::ToggleForceShowPerSec);
}

void InvestmentsDialog::Awake()
{
    BaseDialog::Awake();
    CandidateManager::instance().onAlignmentUpdatedCallbacks.Add(
        this, &InvestmentsDialog::NormalizeContentSizeFitterAndSetScrollToBottom);
    // The swipe is remembered with the user, so a player who has swiped before is not shown the
    // hint again.
    hasSwiped = UserManager::instance().GetFlag(HAS_SWIPED_FLAG);
    Engine::Current().beforeDrawn.Add(this, &InvestmentsDialog::PlaceFiguresComingIntoView);
    // The first dialog to wake keeps the instance; a later one only leaves a warning.
    if (instance)
        Log::Warning("Multiple instances of {} detected.", GetTypeName());
    else
        instance = this;
}

Task InvestmentsDialog::Populate()
{
    // Everything below reads from these managers, the world's name from the config included, so
    // none of it may move above the wait.
    co_await Until(AreManagersReady);
    if (const std::string& world = InvestmentManager::instance().config->investmentBackgroundSuffix; !world.empty())
        view().Set("world", world);
    RefreshSpeedBoostPanel();
    RefreshBackground();
    PopulateInvestments();
    NormalizeContentSizeFitterAndSetScrollToBottom();
    // This opens the gate for Update, so it comes after the floors and the panel have been dealt
    // with.
    populated = true;
}

void InvestmentsDialog::PopulateInvestments()
{
    if (!investmentsGridLayoutGroup)
        return;
    // The old floors go first, so populating again replaces the building instead of stacking a
    // second one on it.
    DemolishFloors();
    AddRoof();
    const InvestmentManager::Configs unlocked = InvestmentManager::instance().GetUnlockedInvestmentConfigs();
    // The last investment in the list is the lowest floor and has a template of its own. With
    // nothing unlocked the loop body never runs, so the empty list is not asked for its last
    // entry.
    for (const InvestmentItemConfig* investment : unlocked)
        AddFloor(*investment, investment == unlocked.back() ? investmentGridItemTemplate0 : investmentGridItemTemplate);
    SetScrollToBottom();
}

// The first child is the template's own.
void InvestmentsDialog::DemolishFloors()
{
    // The names are forgotten before the widgets go, so no lookup can lead to a floor that is
    // being torn down.
    investmentGridItemsByName.clear();
    for (const Widget floor : investmentsGridLayoutGroup->children())
        if (floor->GetSiblingIndex() > 0)
        {
            floor.SetActive(false);
            floor.Destroy();
        }
}

void InvestmentsDialog::AddFloor(const InvestmentItemConfig& investment, const Template& source)
{
    if (auto* floor = UIUtil::AddChildComponent<InvestmentGridItem>(investmentsGridLayoutGroup, source))
    {
        floor->Populate(investment);
        // A floor can be found by name only after it has been populated. If the template yields no
        // floor, no entry is made and lookups return null.
        investmentGridItemsByName[investment.name] = floor;
    }
}

void InvestmentsDialog::AddToBuilding(std::string_view templateName) const
{
    UIUtil::AddChild(investmentGrid, ArchetypeManager::instance().GetArchetype(templateName));
}

Task InvestmentsDialog::Normalize()
{
    co_await EndOfFrame();
    // The fit can change the height of the content, so the scroll to the bottom has to follow it.
    EditContentSizeFitterVerticalFit(FitMode::MinSize);
    SetScrollToBottom();
}

void InvestmentsDialog::EditContentSizeFitterVerticalFit(FitMode mode) const
{
    // The view knows just two states, so every mode other than Unconstrained looks the same to it.
    contentSizeFitter.Set("fitted", mode != FitMode::Unconstrained);
}

void InvestmentsDialog::OnUnstack(bool refreshDialog)
{
    BaseDialog::OnUnstack(refreshDialog);
    if (refreshDialog)
        for (auto* dot : object().GetComponentsInChildren<UINotificationDot>())
            dot->ForceProcess();
}

InvestmentGridItem* InvestmentsDialog::GetInvestmentGridItem(std::string_view investmentName) const
{
    // An unknown or not yet built floor gives null, which callers have to check.
    return investmentGridItemsByName.ValueOr(investmentName).get();
}

void InvestmentsDialog::SetInvestmentIsPurchaseLocked(std::string_view investmentName, bool locked) const
{
    // The lock lives on the floor itself. If there is none by that name, the request is dropped
    // and not kept for one built later.
    if (InvestmentGridItem* floor = GetInvestmentGridItem(investmentName))
        floor->isPurchaseLocked = locked;
}

bool InvestmentsDialog::IsInvestmentReadyToCollect(std::string_view investmentName) const
{
    const InvestmentGridItem* floor = GetInvestmentGridItem(investmentName);
    // A missing floor counts as not ready, so a false answer does not prove that the floor exists.
    return floor && floor->readyToCollect;
}

bool InvestmentsDialog::WasTapToCollectTapped(std::string_view investmentName) const
{
    const InvestmentGridItem* floor = GetInvestmentGridItem(investmentName);
    return floor && floor->tappedCollectFTUE;
}

void InvestmentsDialog::ToggleForceShowPerSec() const
{
    for (const auto& [name, floor] : investmentGridItemsByName)
    {
        // Each floor flips its own flag, so they stay in step only as long as they started alike.
        floor->forceShowPerSec = !floor->forceShowPerSec;
        // The label would otherwise keep the old figure until its interval had run out.
        floor->MarkProductionLabelForRefresh();
    }
}

void InvestmentsDialog::Update()
{
    // The pace is kept in real time, and the time is stamped only after a full pass, so calls that
    // turn back here do not push the next one away.
    if (!populated || !GameManager::IsReady() || Time::RealTime() <= m_lastUpdateTime + UPDATE_INTERVAL)
        return;
    RefreshSpeedBoostPanel();
    RefreshBackground();
    HintUpperBussineses();
    m_lastUpdateTime = Time::RealTime();
}

// A scroll, a page turned, a resize or a floor added can bring floors into view after this frame's update: their
// figures are placed before they are drawn. Floors move only with the building or by changing its size, so the
// floors are asked only when it has moved, and a still frame pays one look at where it stands.
void InvestmentsDialog::PlaceFiguresComingIntoView()
{
    // The exchange stores the new placement and hands back the old one in a single step, so one
    // move is answered once.
    if (const Widget::Placement placement = investmentGrid.placement();
        std::exchange(m_placement, placement) != placement)
        for (const auto& [name, floor] : investmentGridItemsByName)
            floor->PlaceFiguresIfInView();
}

void InvestmentsDialog::RefreshSpeedBoostPanel()
{
    if (!speedBoostPanel)
        return;
    const InvestmentSpeedBoostManager& boost = InvestmentSpeedBoostManager::instance();
    // The panel is filled when the boost is first found unlocked, which may be long after the
    // dialog opened. The flag is read again below, so the panel can appear in the same pass.
    if (!speedBoostPanel->populated && boost.IsEnabledAndUnlocked())
        speedBoostPanel->Populate();
    speedBoostPanel->view().SetActive(speedBoostPanel->populated && boost.state != InvestmentSpeedBoostState::Hidden &&
                                      !speedBoostPanel->CoSIsActiveInTutorial() &&
                                      TutorialManager::instance().IsFTUEFinished());
}

void InvestmentsDialog::RefreshBackground() const
{
    if (!background)
        return;
    const std::array<Widget, 4> neighbours{background->Find("Right2"), background->Find("Right3"),
                                           background->Find("Left2"), background->Find("Left3")};
    // The four pieces are handled together or not at all: if one is missing, the background stays
    // as it is.
    if (std::ranges::count(neighbours, Widget()) > 0)
        return;
    const std::string side = StreetSide();
    // Without a side there is nothing to dress the neighbours in, so they are hidden and the
    // view's side is left alone.
    for (const Widget& neighbour : neighbours)
        neighbour.SetActive(!side.empty());
    if (!side.empty())
        view().Set("side", side);
}

// The floors of a side are out of sight above the first four, so say when the lowest of them can be bought.
void InvestmentsDialog::HintUpperBussineses()
{
    // A hint already on screen also stops here, so later passes do not add a second one.
    if (hasSwiped || investmentSwipeHint || GameManager::InEvent())
        return;
    // The name is put together from the alignment: one called left would look for
    // investment_left_1. A floor that is not in the building gives null, and no hint appears.
    const InvestmentGridItem* floor = GetInvestmentGridItem(fmt::format("investment_{}_1", Alignment()));
    if (floor && InvestmentManager::instance().CanBuyInvestment(*floor->investmentConfig))
        AddInvestemntsSwipeHint();
}

void InvestmentsDialog::AddInvestemntsSwipeHint()
{
    investmentSwipeHint =
        UIUtil::AddChildAndDontMove(view(), ArchetypeManager::instance().GetArchetype(HINT_TEMPLATE_NAME));
    // The puppet is kept beside the hint because HasSwiped needs it to play the fade.
    investmentSwipeHintSkeleton = investmentSwipeHint.FindFirst<Puppet>();
    investmentSwipeHintSkeleton.SetAnimation("idle", true);
}

void InvestmentsDialog::HasSwiped()
{
    UserManager::instance().SetFlag(HAS_SWIPED_FLAG, true);
    // The exchange stands first so that the swipe is noted even when no hint is up. A second swipe
    // during the fade turns back here and cannot restart it.
    if (std::exchange(hasSwiped, true) || !investmentSwipeHint)
        return;
    investmentSwipeHintSkeleton.SetAnimation("fade_out", false);
    // The hint stays a moment longer, since destroying it at once would cut off the fade.
    Invoke(1, [this] { investmentSwipeHint.Destroy(); });
}
}
