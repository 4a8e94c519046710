/*
 * Builds the keys and names of pictures that may depend on more than a fixed pattern: the active
 * event, the selected candidate's alignment, a configured suffix or a default. Such state is read
 * from the other managers at the time of the call and not kept, so a caller has to ask again after
 * it changes. The finished text goes either through the table, by GetSpriteByKey or GetSpriteName,
 * or straight to GetSprite as a sprite name.
 */
#include "core/assets/SpriteManager.h"

#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/UserEventManager.h"
#include "politics/AlignmentUtil.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
// A sprite name, not a table key, so it can serve as a default or go to GetSprite directly.
constexpr std::string_view DEFAULT_ICON = "DefaultIcon";

// While an event with the template name "moon" is activated, "candidate_icon_x" becomes
// "candidate_icon_x_moon"; otherwise the key stays as it is. There is no way back to the plain key
// if the table lacks the longer one.
std::string InActiveWorld(const std::string& key)
{
    const UserEventManager& events = UserEventManager::instance();
    return events.HasActivatedEvent() ? key + "_" + events.GetActivatedTemplateName() : key;
}

std::string Alignment()
{
    const CandidateModel* candidate = UserManager::instance().Store(&UserModel::selectedCandidate);
    return candidate ? candidate->alignment : "";
}
}

std::string SpriteManager::GetDefaultShopSpriteName(std::string_view item)
{
    return GetSpriteName(fmt::format("shop_icon_{}", item));
}

std::string SpriteManager::GetEventShopSpriteName(std::string_view item)
{
    const std::string event = UserEventManager::instance().GetEligibleTemplateName(true);
    return GetSpriteName(fmt::format("{}_shop_icon_{}", event, item));
}

bool SpriteManager::HasShopBackground(std::string_view item)
{
    return !GetSpriteName(fmt::format("shop_background_{}", item), true).empty();
}

Sprite SpriteManager::GetResourceIcon(std::string_view type)
{
    const std::string key = fmt::format("resource_icon_{}", type);
    return GetSpriteByKey(ResourceManager::IsEventResource(type) ? InActiveWorld(key) : key);
}

Sprite SpriteManager::GetAlignmentIcon()
{
    // No candidate and an empty alignment both come out as neutral. This is a sprite name and the
    // alignment keeps its letter case, unlike in the two lowercased getters below.
    return GetSprite((Alignment().empty() ? AlignmentUtil::NEUTRAL_ALIGNMENT : Alignment()) + "_icon");
}

Sprite SpriteManager::GetPoliticianAlignmentIcon(std::string_view alignment)
{
    return GetSpriteByKey("icon_alignment_" + Strings::ToLower(alignment));
}

Sprite SpriteManager::GetPoliticianIcon(std::string_view name)
{
    return GetSpriteByKey(Strings::ToLower(name) + "_politician");
}

Sprite SpriteManager::GetCandidateIcon(std::string_view gender)
{
    return GetSpriteByKey(InActiveWorld(fmt::format("candidate_icon_{}", gender)));
}

Sprite SpriteManager::GetInvestmentIcon(std::string_view investment)
{
    return GetSprite(fmt::format("{}_icon", investment));
}

Sprite SpriteManager::GetInvestmentBackground(std::string_view investment)
{
    const auto& config = InvestmentManager::instance().config;
    // A config that is not there counts as an empty suffix. With investment "farm" and suffix "_2"
    // the name is farm_bg_2, and if that is missing the shared default is shown.
    const std::string suffix = config ? config->investmentBackgroundSuffix : "";
    return GetSprite(fmt::format("{}_bg{}", investment, suffix), "investment_default_1_bg");
}

Sprite SpriteManager::GetSpellIcon(std::string_view spell)
{
    // A spell of this type has no icon of its own here: it shows that of the event that expired
    // last.
    if (SpellManager::instance().IsSpellOfType(spell, SpellType::EventReward))
        return GetEventIcon(UserEventManager::instance().GetLastExpiredTemplateName());
    return GetSpriteByKey(fmt::format("spell_icon_{}", spell));
}

Sprite SpriteManager::GetUpgradeSubIcon(std::string_view upgrade)
{
    const std::string name = GetSpriteName(fmt::format("upgrade_subicon_{}", upgrade), true);
    // Two gaps end differently: no name in the table gives an empty sprite, while a name without a
    // sprite goes through GetSprite and gives the placeholder.
    return name.empty() ? Sprite() : GetSprite(name);
}

Sprite SpriteManager::GetEndorsementIcon(std::string_view endorsement)
{
    return GetSprite(fmt::format("{}_icon", endorsement));
}

Sprite SpriteManager::GetGachaBoxGridItemBackground(std::string_view rarity)
{
    return GetSprite(fmt::format("GachaBoxGridBacking{}", rarity));
}

Sprite SpriteManager::GetGachaBoxGridItemBackgroundPressed(std::string_view rarity)
{
    return GetSprite(fmt::format("GachaBoxGridBacking{}_Pressed", rarity));
}

Sprite SpriteManager::GetGachaBoxGridItemBorder()
{
    return GetSprite("GachaBoxGridBorder");
}

Sprite SpriteManager::GetBankAccountBannerByPercent(std::string_view account, OFFSHORE_PERCENT fill)
{
    // A value from outside the enum gets the banner without a step.
    if (fill < OFFSHORE_PERCENT::EMPTY || fill > OFFSHORE_PERCENT::FULL)
        return GetBankAccountBanner(account);
    // There are four banners for the five steps.
    const int step = static_cast<int>(std::min(fill, OFFSHORE_PERCENT::THREE_QUARTERS));
    // FULL is 4 and is capped to 3, so for account "x" the two upper steps share the key
    // bank_account_banner_3_x.
    return GetSpriteByKey(fmt::format("bank_account_banner_{}_{}", step, account));
}

Sprite SpriteManager::GetEventOfferPopupIcon(std::string_view prefix, std::string_view suffix)
{
    return GetSpriteByKey(fmt::format("{}_offer_popup_icon_{}", prefix, suffix));
}

Sprite SpriteManager::GetSurpriseItemIconUi(std::string_view item, bool byAlignment)
{
    const std::string key = fmt::format("surpriseItem_iconUi_{}", item);
    // An alignment variant that does not resolve shows DefaultIcon, not the item's plain picture.
    return GetSpriteByKey(byAlignment ? key + "_" + Alignment() : key, DEFAULT_ICON);
}

Sprite SpriteManager::GetUserEventSaleSprite(std::string_view sale)
{
    if (!sale.empty())
        return GetSpriteByKey(fmt::format("UserEventSaleImage_{}", sale), DEFAULT_ICON);
    Log::Warning("Unable to get user event sale sprite. Null or empty sale name");
    return GetSprite(DEFAULT_ICON);
}
}
