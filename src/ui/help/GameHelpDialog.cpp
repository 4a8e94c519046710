/*
 * Shows one help page at a time and steps to its neighbours. A page change goes through Populate,
 * which stores the page name and then has Refresh redraw everything from the help manager.
 */
#include "ui/help/GameHelpDialog.h"

#include "core/assets/SpriteManager.h"
#include "engine/scene/Binder.h"
#include "ui/help/GameHelpManager.h"

namespace landslide
{
void GameHelpDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, helpImage, hintLabel, descLabel, scroll, pagePanel, pageLabel);
    BIND_HANDLERS(binder, &GameHelpDialog::OnPrevPage, &GameHelpDialog::OnNextPage);
}

void GameHelpDialog::Populate(std::string_view page, bool isFTUE)
{
    m_page = page.empty() ? GameHelpManager::instance().GetFirstPage() : std::string(page);
    m_isFTUE = isFTUE;
    Refresh();
}

void GameHelpDialog::Refresh()
{
    const GameHelpManager& help = GameHelpManager::instance();
    SetTitleText(help.GetHelpTitle(m_page));
    helpImage.SetSprite(SpriteManager::instance().GetGameHelpSprite(m_page));
    hintLabel.SetText(help.GetHelpHint(m_page));
    descLabel.SetText(help.GetHelpDesc(m_page));
    scroll.SetVerticalPosition(1);
    pagePanel.SetActive(!m_isFTUE);
    // With 12 pages the third reads "3 / 12", and an unlisted one "0 / 12".
    pageLabel.SetText(fmt::format("{} / {}", help.GetPageIndex(m_page, true), help.GetMaxPages()));
}

void GameHelpDialog::OnPrevPage()
{
    // The mode is passed on because Populate's default would bring the page panel back.
    Populate(GameHelpManager::instance().GetPrevPage(m_page), m_isFTUE);
}

void GameHelpDialog::OnNextPage()
{
    Populate(GameHelpManager::instance().GetNextPage(m_page), m_isFTUE);
}
}
