#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/dialogs/IEnumeratorPopulate.h"
#include "ui/shell/SingleView.h"
#include "ui/shell/UIScrollRectSnap.h"

namespace landslide
{
// The pager's pages, in the order of the tabs.
namespace MainPage
{
constexpr int SHOP = 0;
constexpr int LOBBIES = 1;
constexpr int CANDIDATE = 2;
constexpr int UPGRADES = 3;
constexpr int MORE = 4;
}

// Builds one page for each main dialog, and tells the game which one shows.
class DialogGrid : public SingleView<DialogGrid>
{
public:
    // The device preference that makes the next build open on the candidate.
    static constexpr std::string_view JUST_DID_PRESTIGE = "justDidPrestige";

    Task Populate();
    void UnPopulate();

    template<class T>
    void ShowDialog(bool animate = false)
    {
        if (const int* index = m_dialogIndices.Find(TypeName<T>()))
            ShowIndex(*index, animate);
    }

    void ShowIndex(int index, bool animate = false);
    void BlacklistIndex(int index);
    void UnblacklistIndex(int index);
    int GetSelectedIndex() const;
    BaseDialog* GetSelectedDialog() const;
    bool IsSelectedDialog(const BaseDialog* dialog) const;
    bool IsSelectedDialog(std::string_view dialogTypeName) const;
    UIScrollRectSnap* GetScrollRectSnap() const { return scrollRectSnap.get(); }
    const Template& GetGridItemTemplate() const { return gridItemTemplate; }
    bool allowSwipe() const;
    void RefreshMusic();
    void DisableOffScreenDialogs(int index);
    void EnableOffScreenDialogs();

    Signal<int> onIndexChangedEvent;
    // The class names of the main dialogs.
    std::vector<std::string> dialogs;
    Widget sizeToTake;
    Layout gridLayoutGroup;
    Template gridItemTemplate;
    Ref<UIScrollRectSnap> scrollRectSnap;
    int defaultIndex = 0;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    Task BuildPages(int startPage);
    Task BuildPage(int index);
    Task BuildOtherPages();
    int NextPageToBuild();
    void FitPages();
    void DrawPagesInView() const;
    int TakeStartPage();
    void OnIndexChanged(int index);

    int m_currentIndex = 0;
    StringMap<int> m_dialogIndices;
    bool m_pagesBuilt = false;
    // The class names of the pages not yet built, in the order of the tabs.
    std::vector<std::string> m_unbuiltPages;
    int m_turnedToUnbuilt = -1;
    TaskHandle m_otherPages;
};

// One page.
class DialogGridItem : public Component
{
public:
    Task Populate(Template dialogToAdd);

    Widget contentFrame;

private:
    void Bind(Binder& binder) override;
};
}
