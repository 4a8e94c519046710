/*
 * Fills the news dialog from the articles in the config, newest first, and marks the news as seen
 * once it has done so. The texts and the picture of a row are found by keys made from the
 * article's name, so the config holds names only. The dot asks the same manager, and goes by the
 * tag that Populate has it write.
 */
#include "liveops/news/views/GameNewsDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "liveops/news/GameNewsManager.h"
#include "session/platform/PlatformBindings.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
constexpr std::size_t ARTICLES_SHOWN = 20;
}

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
    // The newest first, and only so many: a row costs a view, and nobody reads the hundredth article.
    std::size_t shown = 0;
    if (news.config)
        for (auto article = news.config->articles.rbegin();
             article != news.config->articles.rend() && shown < ARTICLES_SHOWN; ++article)
        {
            // An article that is skipped takes none of the 20 places, as the count grows only with
            // a row that was made: of 25 articles, 2 of them without a title, 20 are still shown.
            if (!LocalizationManager::instance().HasText("GameNewsTitle_" + *article))
                Log::Warning("The article {} has no title, and is not shown.", Log::Cut(*article));
            else if (auto* row = UIUtil::AddChildComponent<GameNewsGridItem>(newsGridLayout, newsGridItemPrefab))
            {
                row->Populate(*article);
                ++shown;
            }
        }
    // Marks the last article of the config even when it was skipped above, so that the dot does
    // not stay lit for one that cannot be shown.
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
    // Without a sprite of that name the row keeps the picture of its template.
    if (const std::string icon = sprites.GetSpriteName("game_news_" + article, true); !icon.empty())
        articleIcon.SetSprite(sprites.GetSprite(icon));
}

bool GameNewsButtonNotificationDot::ShouldShowRedDot()
{
    return GameNewsManager::instance().initialized && GameNewsManager::instance().HasUnseenNews();
}
}
