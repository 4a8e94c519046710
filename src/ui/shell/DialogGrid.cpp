#include "ui/shell/DialogGrid.h"

#include "core/audio/AudioManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "politics/candidate/CandidateManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED = Preferences::Declare(DialogGrid::JUST_DID_PRESTIGE, Preferences::Flag());
}

void DialogGrid::Bind(Binder& binder)
{
    BIND_PARTS(binder, sizeToTake, gridLayoutGroup, gridItemTemplate, scrollRectSnap);
    BIND_VALUES(binder, dialogs, defaultIndex);
}

void DialogGrid::Awake()
{
    RegisterInstance("Multiple DialogGrid instances detected.");
    if (scrollRectSnap)
        scrollRectSnap->onIndexChangedCallbacks.Add(this, &DialogGrid::OnIndexChanged);
}

// The window can be resized, and the feature buttons come and go.
void DialogGrid::LateUpdate()
{
    if (gridLayoutGroup.cellSize() != sizeToTake.size())
        FitPages();
    if (UIManager::IsMobile())
        DrawPagesInView();
}

// A phone's pages lie side by side; those out of the window are not drawn, and their rows skip their refreshes.
// None is drawn while they are built: the loading panel covers them, and the pager has yet to turn to its first page.
void DialogGrid::DrawPagesInView() const
{
    if (gridLayoutGroup)
        for (const SceneObject* page : gridLayoutGroup->children())
            if (const auto* item = page->GetComponent<DialogGridItem>())
                item->contentFrame.SetDrawn(m_pagesBuilt && item->view().IsInView());
}

void DialogGrid::FitPages()
{
    gridLayoutGroup.SetCellSize(sizeToTake.size());
    if (scrollRectSnap)
        scrollRectSnap->JumpToCurrentPage();
}

Task DialogGrid::Populate()
{
    m_pagesBuilt = false;
    const int startPage = TakeStartPage();
    if (gridLayoutGroup)
        co_await BuildPages(startPage);
    else
        Log::Error("gridLayoutGroup is null.");
    m_pagesBuilt = true;
    if (!scrollRectSnap)
    {
        Log::Error("scrollRectSnap is null, unable to force default index.");
        co_return;
    }
    ShowIndex(startPage);
    // The index outlasts a rebuild, but the scroll position does not.
    FitPages();
    m_otherPages = StartTask(BuildOtherPages());
}

// Every page is laid out at once, but only the first to show is filled before the loading panel goes.
Task DialogGrid::BuildPages(int startPage)
{
    UnPopulate();
    co_await NextFrame();
    FitPages();
    co_await NextFrame();
    if (!gridItemTemplate)
    {
        Log::Error("gridItemTemplate is null.");
        co_return;
    }
    for (const std::string& dialog : dialogs)
    {
        if (dialog.empty())
            Log::Warning("Empty slot in dialogs list.");
        else if (auto* page = UIUtil::AddChildComponent<DialogGridItem>(gridLayoutGroup, gridItemTemplate))
        {
            m_dialogIndices[dialog] = page->object().GetSiblingIndex();
            m_unbuiltPages.push_back(dialog);
        }
    }
    co_await BuildPage(startPage);
}

// Unless it is built or being built.
Task DialogGrid::BuildPage(int index)
{
    const auto unbuilt = std::ranges::find(m_unbuiltPages, index, [this](const std::string& dialog)
                                           { return m_dialogIndices.ValueOr(dialog, -1); });
    if (unbuilt == m_unbuiltPages.end())
        co_return;
    const std::string dialog = *unbuilt;
    m_unbuiltPages.erase(unbuilt);
    if (auto* page = gridLayoutGroup->GetChild(index)->GetComponent<DialogGridItem>())
        co_await page->Populate(DialogManager::GetDialogTemplate(dialog));
}

// The pages out of sight are built once the first is on the screen, in the order of the tabs, but one that the player
// turns to comes next.
Task DialogGrid::BuildOtherPages()
{
    co_await Until(&GameManager::IsReady);
    const auto shown = std::make_shared<bool>(false);
    Engine::AfterNextFrameShown([shown] { *shown = true; });
    co_await Until([shown] { return *shown; });
    while (!m_unbuiltPages.empty())
        co_await BuildPage(NextPageToBuild());
}

int DialogGrid::NextPageToBuild()
{
    const int turnedTo = std::exchange(m_turnedToUnbuilt, -1);
    const bool unbuilt = std::ranges::any_of(m_unbuiltPages, [&](const std::string& dialog)
                                             { return m_dialogIndices.ValueOr(dialog, -1) == turnedTo; });
    return unbuilt ? turnedTo : m_dialogIndices.ValueOr(m_unbuiltPages.front(), -1);
}

// A new run begins with choosing a candidate, so a phone opens there.
int DialogGrid::TakeStartPage()
{
    const bool freshRun = GameManager::InEvent() || LocalStorage::Get(JUST_DID_PRESTIGE, false);
    const bool choosing = CandidateManager::instance().candidateState == CandidateState::ElectionNotStarted;
    if (!freshRun || !choosing || !UIManager::IsMobile())
        return defaultIndex;
    LocalStorage::Set(JUST_DID_PRESTIGE, false);
    return MainPage::CANDIDATE;
}

void DialogGrid::UnPopulate()
{
    m_otherPages.Stop();
    m_unbuiltPages.clear();
    m_turnedToUnbuilt = -1;
    UIUtil::DestroyChildren(gridLayoutGroup);
    m_dialogIndices.clear();
}

void DialogGrid::OnIndexChanged(int index)
{
    m_currentIndex = index;
    m_turnedToUnbuilt = index;
    AudioManager::instance().Play("screen_slide", false);
    if (!UIManager::IsMobile())
        DisableOffScreenDialogs(index);
    RefreshMusic();
    onIndexChangedEvent(index);
}

void DialogGrid::RefreshMusic()
{
    const bool onCandidate = m_dialogIndices.ValueOr("CandidateDialog", -1) == m_currentIndex;
    onCandidate ? AudioManager::instance().PlayTapMusic() : AudioManager::instance().PlayIdleMusic();
}

void DialogGrid::DisableOffScreenDialogs(int index)
{
    if (gridLayoutGroup)
        for (const SceneObject* page : gridLayoutGroup->children())
            if (const auto* item = page->GetComponent<DialogGridItem>())
                item->contentFrame.SetDrawn(page->GetSiblingIndex() == index);
}

void DialogGrid::EnableOffScreenDialogs()
{
    if (gridLayoutGroup)
        for (SceneObject* page : gridLayoutGroup->children())
            page->SetActive(true);
}

void DialogGrid::ShowIndex(int index, bool animate)
{
    if (scrollRectSnap)
        scrollRectSnap->ShowIndex(index, animate);
}

void DialogGrid::BlacklistIndex(int index)
{
    if (scrollRectSnap)
        scrollRectSnap->BlacklistIndex(index);
}

void DialogGrid::UnblacklistIndex(int index)
{
    if (scrollRectSnap)
        scrollRectSnap->UnblacklistIndex(index);
}

int DialogGrid::GetSelectedIndex() const
{
    return scrollRectSnap ? scrollRectSnap->index : 0;
}

BaseDialog* DialogGrid::GetSelectedDialog() const
{
    return scrollRectSnap ? scrollRectSnap->selectedDialog() : nullptr;
}

bool DialogGrid::IsSelectedDialog(const BaseDialog* dialog) const
{
    return dialog && dialog == GetSelectedDialog();
}

bool DialogGrid::IsSelectedDialog(std::string_view dialogTypeName) const
{
    const BaseDialog* dialog = GetSelectedDialog();
    return dialog && dialog->GetTypeName() == dialogTypeName;
}

bool DialogGrid::allowSwipe() const
{
    return scrollRectSnap && scrollRectSnap->allowSwipe;
}

void DialogGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, contentFrame);
}

Task DialogGridItem::Populate(Template dialogToAdd)
{
    if (auto* dialog = UIUtil::AddChildComponent<IEnumeratorPopulate>(contentFrame, dialogToAdd))
        co_await dialog->Populate();
}
}
