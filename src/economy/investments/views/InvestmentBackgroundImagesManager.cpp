/*
 * Changes a floor's background sprite and adds or removes decorations, keeping each placed widget
 * in a map under its template name. Populate swaps the background, clears what the new images
 * exclude, then places what is not there yet. Calls build on one another through that map, so
 * ranks must be furnished from the lowest up for a later one to replace the pieces of an earlier
 * one.
 */
#include "economy/investments/views/InvestmentBackgroundImagesManager.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/SpriteManager.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"
#include "ui/widgets/AnimatedWidgets.h"

namespace landslide
{
namespace
{
void Reveal(const Widget& item)
{
    if (auto* reveal = item.GetComponent<VaultItemAppearAnimation>())
        reveal->DoAppearAnimation();
}
}

void InvestmentBackgroundImagesManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, imagesHolder, backgroundImage);
}

void InvestmentBackgroundImagesManager::Populate(std::span<const InvestmentBackgroundImagesConfig> images,
                                                 bool doAppearAnimation, std::string_view newBackground)
{
    if (!newBackground.empty())
        ChangeBackground(newBackground, doAppearAnimation);
    // Exclusions run before anything is placed, so they reach only pieces from earlier calls: if
    // the list holds lamp and another entry that excludes lamp, the old lamp goes and a new one is
    // placed.
    for (const InvestmentBackgroundImagesConfig& image : images)
    {
        m_instantiatedInvestmentRankItems.ValueOr(image.exclude_other).Destroy();
        m_instantiatedInvestmentRankItems.erase(image.exclude_other);
    }
    for (const InvestmentBackgroundImagesConfig& image : images)
        if (!image.template_name.empty() && !m_instantiatedInvestmentRankItems.contains(image.template_name))
            Place(image, doAppearAnimation);
}

// A sprite that this build lacks leaves the room as it was, rather than showing the placeholder.
void InvestmentBackgroundImagesManager::ChangeBackground(std::string_view spriteName, bool doAppearAnimation) const
{
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite sprite = sprites.GetSprite(spriteName);
    if (sprite == sprites.missingSprite)
        return;
    backgroundImage.SetSprite(sprite);
    if (doAppearAnimation)
        Reveal(backgroundImage);
}

void InvestmentBackgroundImagesManager::Place(const InvestmentBackgroundImagesConfig& image, bool doAppearAnimation)
{
    const Widget layer = imagesHolder ? imagesHolder->GetChild(image.layer) : nullptr;
    const Template source = ArchetypeManager::instance().GetArchetype(image.template_name);
    // Nothing is recorded in the map here, so a later call with the same image tries again.
    if (!layer || !source)
        return;
    Add(image.template_name, source, layer, doAppearAnimation);
    // The first two numbers are the x and y of a second copy: {40, 12} puts one at (40, 12), and a
    // shorter list gives none. The copy has its own key, such as lamp_copy.
    const std::vector<int>& spot = image.image_copy_in_XY;
    if (const std::string key = image.template_name + ITEM_COPY_PREFIX;
        spot.size() >= 2 && !m_instantiatedInvestmentRankItems.contains(key))
        Add(key, source, layer, doAppearAnimation).SetPosition({float(spot[0]), float(spot[1])});
}

Widget InvestmentBackgroundImagesManager::Add(const std::string& key, const Template& source, const Widget& layer,
                                              bool doAppearAnimation)
{
    const Widget item = m_instantiatedInvestmentRankItems[key] = UIUtil::AddChildAndDontMove(layer, source);
    if (doAppearAnimation)
        Reveal(item);
    return item;
}
}
