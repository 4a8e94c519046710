/*
 * Ties a feature button and its notification dot to one configured box. Refresh looks the box up
 * by index and shares the result with the dot, the icon and the click handler, so it has to run
 * before they have a box to work with.
 */
#include "shop/boxes/views/GachaBoxButton.h"

#include "core/assets/SpriteManager.h"
#include "engine/scene/Binder.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/boxes/views/GachaBoxDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
bool GachaBoxNotificationDot::ShouldShowRedDot()
{
    return GachaBoxManager::instance().IsEnabled() && GachaBoxManager::instance().ShouldRedDot(gachaBoxConfig);
}

void GachaBoxButton::Bind(Binder& binder)
{
    BaseFeatureButton::Bind(binder);
    BIND_OPTIONAL_PARTS(binder, notifDot);
    BIND_VALUES(binder, gachaBoxIndex);
}

void GachaBoxButton::Refresh()
{
    const GachaBoxManager& boxes = GachaBoxManager::instance();
    // A disabled feature and an index without a box both end as null here, which hides the button
    // and turns OnClick into a no-op.
    m_gachaBoxConfig = boxes.IsEnabled() ? boxes.GetGachaBoxConfig(gachaBoxIndex) : nullptr;
    if (notifDot)
        notifDot->gachaBoxConfig = m_gachaBoxConfig;
    view().SetActive(m_gachaBoxConfig != nullptr);
    SpriteManager& sprites = SpriteManager::instance();
    // When no picture is found the icon keeps the sprite it had.
    if (const std::string picture =
            m_gachaBoxConfig ? sprites.GetSpriteName("gacha_box_icon_" + m_gachaBoxConfig->name, true) : "";
        !picture.empty())
        SetIconSprite(sprites.GetSprite(picture));
}

void GachaBoxButton::OnClick()
{
    if (m_gachaBoxConfig)
        DialogManager::Open<GachaBoxDialog>(m_gachaBoxConfig);
}
}
