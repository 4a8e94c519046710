#pragma once

#include "economy/investments/InvestmentsConfig.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
// Furnishes a floor: its background, and the decorations in the layers in front of it.
class InvestmentBackgroundImagesManager : public Component
{
public:
    static constexpr const char* ITEM_COPY_PREFIX = "_copy";

    // Adds to what earlier calls have placed.
    void Populate(std::span<const InvestmentBackgroundImagesConfig> images, bool doAppearAnimation,
                  std::string_view newBackground = "");

    Widget imagesHolder;
    Image backgroundImage;

private:
    void Bind(Binder& binder) override;

    void ChangeBackground(std::string_view spriteName, bool doAppearAnimation) const;
    void Place(const InvestmentBackgroundImagesConfig& image, bool doAppearAnimation);
    Widget Add(const std::string& key, const Template& source, const Widget& layer, bool doAppearAnimation);

    StringMap<Widget> m_instantiatedInvestmentRankItems;
};
}
