/*
 * Declares a strip that its host fills with Populate and brings up to date by calling
 * RefreshAmounts.
 */
#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
class ResourceGridItem;

// A strip of resource amounts, for any screen to embed.
class ResourcesPanel : public Component
{
public:
    void Populate(std::vector<std::string> types);
    // Makes the item but leaves resourceTypes alone; AddResourceType does both.
    ResourceGridItem* AddGridItem(const std::string& resourceType);
    void AddResourceType(const std::string& resourceType);
    void RemoveResourceType(const std::string& resourceType);
    void RefreshAmounts();

    Widget gridLayout;
    Template gridItem;
    std::vector<std::string> resourceTypes;

private:
    void Bind(Binder& binder) override;

    StringMap<Ref<ResourceGridItem>> m_resourceGridItemsByType;
};
}
