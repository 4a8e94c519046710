/*
 * Cuts the binding macros' argument text into template names and turns asset slots into templates
 * and sprites.
 */
#include "engine/scene/Binder.h"

namespace landslide
{
std::string_view Binder::NextName(std::string_view& names)
{
    const auto comma = std::min(names.find(','), names.size());
    std::string_view name = Strings::Trim(names.substr(0, comma));
    // The last name has no comma after it; the limit empties the list then.
    names.remove_prefix(std::min(comma + 1, names.size()));

    // "&PosterBuy::OnBuyClick" becomes "OnBuyClick"; a plain name stays whole, because npos + 1 is
    // 0.
    name.remove_prefix(name.find_last_of(":>.") + 1);
    return name.starts_with("m_") ? name.substr(2) : name;
}

void Binder::Convert(const Slot& slot, Template& source)
{
    source = slot.asset.empty() ? Template() : Template{Assets::Resolve(slot.asset, AssetKind::Template)};
}

void Binder::Convert(const Slot& slot, Sprite& sprite)
{
    sprite = slot.asset.empty() ? Sprite() : Sprite{Assets::Resolve(slot.asset, AssetKind::Sprite)};
}
}
