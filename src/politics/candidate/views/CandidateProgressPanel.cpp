/*
 * Draws a strip of levels around the candidate's own and slides it by one node when a level is
 * about to be gained. CandidateProgressPanel decides which levels are in the window and creates a
 * node for each, keyed by level. Each node then works out its own look from its level and the
 * candidate's, and does so again whenever the manager reports that the candidate is getting ready.
 */
#include "politics/candidate/views/CandidateProgressPanel.h"

#include "engine/scene/Binder.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
constexpr float SLIDE_TIME = 0.3f;
constexpr float PAUSE = 0.5f;
// Once the strip has moved on, its first node is cut by the edge, to show that there are more behind it.
constexpr float SCROLLED_OFFSET = -30;

int CandidateLevel()
{
    return CandidateManager::instance().GetCandidateLevel();
}
}

void CandidateProgressGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_PARTS(binder, start, empty, milestone, current, current_start, leftConnector);
}

void CandidateProgressGridItem::OnEnable()
{
    CandidateManager::instance().onCandidateGettingReadyCallbacks.Add(this, &CandidateProgressGridItem::Refresh);
    // The level may have changed while the node was disabled and not listening.
    Refresh();
}

void CandidateProgressGridItem::OnDisable()
{
    // The manager may already be gone, in which case there is nothing to unsubscribe from.
    if (CandidateManager* candidate = CandidateManager::existing())
        candidate->onCandidateGettingReadyCallbacks.RemoveAll(this);
}

void CandidateProgressGridItem::SetLevel(int newLevel)
{
    level = newLevel;
    SetLabelText(std::to_string(level));
    leftConnector.SetActive(level > 0);
    Refresh();
}

void CandidateProgressGridItem::Refresh()
{
    SetNodeType(TypeAt(CandidateLevel()));
}

CandidateProgressGridItem::NodeType CandidateProgressGridItem::TypeAt(int candidateLevel) const
{
    if (level == 0)
        return candidateLevel == 0 ? NodeType::current_start : NodeType::start;
    if (level == candidateLevel)
        return NodeType::current;
    const CandidateMilestoneConfig* inForce = CandidateManager::instance().GetCurrentMilestone(level);
    // The milestone in force at a level may have begun earlier, so the levels are compared. With
    // milestones at 5 and 10, level 7 gets the one from 5 and stays empty; level 10 is marked if
    // it brings items and still lies ahead.
    const bool bringsScenery = inForce && inForce->level == level && !inForce->milestonesItems.empty();
    return level > candidateLevel && bringsScenery ? NodeType::milestone : NodeType::empty;
}

void CandidateProgressGridItem::SetNodeType(NodeType type)
{
    nodeType = type;
    start.SetActive(type == NodeType::start);
    empty.SetActive(type == NodeType::empty);
    milestone.SetActive(type == NodeType::milestone);
    current.SetActive(type == NodeType::current);
    current_start.SetActive(type == NodeType::current_start);
}

void CandidateProgressPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, currentSeatText, gridLayout, gridItemTemplate);
    BIND_VALUES(binder, numGridItems);
    BIND_HANDLERS(binder, &CandidateProgressPanel::OnInfoClick);
}

void CandidateProgressPanel::Populate()
{
    const int level = CandidateLevel();
    currentSeatText.SetText(CandidateManager::instance().GetSeatNameLocalized(level));
    UIUtil::DestroyChildren(gridLayout);
    m_gridItems.clear();
    if (!CanHoldNodes())
        return;
    const int half = numGridItems / 2;
    // With 7 nodes, half is 3. Level 2 shows 0 to 6, as the window cannot start below 0, while
    // level 5 shows 2 to 8 with the candidate in the middle.
    m_firstGridItemLevel = std::max(level - half, 0);
    m_lastGridItemLevel = m_firstGridItemLevel + numGridItems - 1;
    for (int node = m_firstGridItemLevel; node <= m_lastGridItemLevel; ++node)
        AddGridItem(node);
    // A slide still running would go on moving the strip after the offset is set below.
    Tween::Cancel(gridLayout);
    gridLayout.SetOffset({level > half ? SCROLLED_OFFSET : 0, 0});
}

void CandidateProgressPanel::AddGridItem(int level)
{
    if (m_gridItems.contains(level))
        return Log::Warning("CandidateProgressGridItem has already been created for level {}", level);
    if (auto* node = UIUtil::AddChildComponent<CandidateProgressGridItem>(gridLayout, gridItemTemplate))
    {
        node->SetLevel(level);
        m_gridItems[level] = node;
    }
}

Task CandidateProgressPanel::AnimateLevelUp()
{
    // The level has not risen yet, so the title to come is that of the next one.
    currentSeatText.SetText(CandidateManager::instance().GetSeatNameLocalized(CandidateLevel() + 1));
    co_await AnimateGrid();
}

// The strip stands still until the candidate has passed its middle.
Task CandidateProgressPanel::AnimateGrid()
{
    if (!CanHoldNodes())
        co_return;
    // With 7 nodes, going from level 2 to 3 still fits in the left half and the strip stays; going
    // from 3 to 4 moves it.
    if (m_firstGridItemLevel > 1 || CandidateLevel() + 1 > numGridItems / 2)
    {
        // The node that the slide brings into view at the right end has to exist before the strip
        // moves.
        AddGridItem(++m_lastGridItemLevel);
        // Gives the layout a frame to take in the new node before the slide starts.
        co_await NextFrame();
        Tween::Offset(gridLayout, gridLayout.offset() - Vector2{gridLayout.cellSize().x, 0}, SLIDE_TIME,
                      {.ease = Ease::InExpo, .realTime = true});
        co_await Seconds(PAUSE);
    }
    // Reached with or without a slide: a moving strip takes two pauses, one second in all, and a
    // still one takes half a second.
    co_await Seconds(PAUSE);
}
}
