#include "tutorials/TutorialPointer.h"

#include "core/assets/ArchetypeManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tutorials/TutorialScreen.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void TutorialPointer::PointAt(const Widget& target, Vector2 offset)
{
    if (m_view && m_view->parent() == target.object())
        return;
    Remove();
    if (target)
        m_view = UIUtil::AddChild(target, ArchetypeManager::instance().GetArchetype(m_template));
    m_view.SetOffset(offset);
}

void TutorialPointer::PointAtTab(int page, bool shown)
{
    PointAt(shown ? TutorialScreen::Tab(page) : Widget());
}

void TutorialPointer::Remove()
{
    m_view.SetActive(false);
    std::exchange(m_view, {}).Destroy();
}

// A hand beside a target near the left edge comes from above its right end, so that it stays on the stage.
void TutorialHand::LateUpdate()
{
    const Widget target = object().parent();
    view().SetDrawn(!DialogManager::instance().Covers(target));
    const bool atLeftEdge = target.stagePosition().x < -Engine::StageSize().x / 4;
    if (std::exchange(m_atLeftEdge, atLeftEdge) != atLeftEdge)
        view().Set("atLeftEdge", atLeftEdge);
}
}
