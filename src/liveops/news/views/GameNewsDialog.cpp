#include "liveops/news/views/GameNewsDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "liveops/news/GameNewsManager.h"
#include "session/platform/PlatformBindings.h"
#include "ui/UIUtil.h"

namespace landslide
{
void GameNewsDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, newsGridItemPrefab, newsGridLayout, forumsButton);
    BIND_HANDLERS(binder, &GameNewsDialog::OnForumsClick);
}

void GameNewsDialog::Populate()
{
    const GameNewsManager& news = GameNewsManager::instance();
    forumsButton.SetActive(news.config && !news.config->forumLink.empty());
    if (news.config)
        for (auto article = news.config->articles.rbegin(); article != news.config->articles.rend(); ++article)
            if (auto* row = UIUtil::AddChildComponent<GameNewsGridItem>(newsGridLayout, newsGridItemPrefab))
                row->Populate(*article);
    news.MarkNewsAsSeen();
}

void GameNewsDialog::OnForumsClick() const
{
    if (const auto& config = GameNewsManager::instance().config)
        PlatformBindings::OpenURL(config->forumLink);
}

void GameNewsGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, articleTitle, articleDesc, articleIcon);
}

void GameNewsGridItem::Populate(const std::string& article)
{
    articleTitle.SetText(Localize("GameNewsTitle_" + article));
    articleDesc.SetText(Localize("GameNewsDesc_" + article));
    SpriteManager& sprites = SpriteManager::instance();
    if (const std::string icon = sprites.GetSpriteName("game_news_" + article, true); !icon.empty())
        articleIcon.SetSprite(sprites.GetSprite(icon));
}

bool GameNewsButtonNotificationDot::ShouldShowRedDot()
{
    return GameNewsManager::instance().initialized && GameNewsManager::instance().HasUnseenNews();
}
}
