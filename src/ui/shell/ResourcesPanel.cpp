/*
 * Builds a strip with one grid item for each resource type and keeps a map from type to item,
 * which serves to refuse duplicates, remove an item and reach the amounts. The items are not
 * refreshed on their own from here; RefreshAmounts passes the call on to them.
 */
#include "ui/shell/ResourcesPanel.h"

#include "economy/resources/views/ResourceGridItem.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"

namespace landslide
{
void ResourcesPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, gridLayout, gridItem);
}

void ResourcesPanel::Populate(std::vector<std::string> types)
{
    resourceTypes = std::move(types);
    UIUtil::DestroyChildren(gridLayout);
    // The map must be emptied along with the grid, or AddGridItem would refuse the returning types
    // as duplicates.
    m_resourceGridItemsByType.clear();
    for (const std::string& type : resourceTypes)
        AddGridItem(type);
}

// Null means that no item was made: no grid, an empty type, a duplicate or a failed creation.
ResourceGridItem* ResourcesPanel::AddGridItem(const std::string& resourceType)
{
    if (!gridLayout || resourceType.empty())
        return nullptr;
    if (m_resourceGridItemsByType.contains(resourceType))
    {
        Log::Warning("Duplicate resource type {}", resourceType);
        return nullptr;
    }
    auto* item = UIUtil::AddChildComponent<ResourceGridItem>(gridLayout, gridItem);
    if (item)
    {
        item->Populate(resourceType);
        m_resourceGridItemsByType[resourceType] = item;
    }
    return item;
}

void ResourcesPanel::AddResourceType(const std::string& resourceType)
{
    // The type is recorded only once its item exists, so a refused duplicate does not enter the
    // list twice.
    if (AddGridItem(resourceType))
        resourceTypes.push_back(resourceType);
}

void ResourcesPanel::RemoveResourceType(const std::string& resourceType)
{
    // The map is the way to the item, so the item is destroyed before its entry goes.
    if (const auto item = m_resourceGridItemsByType.ValueOr(resourceType))
        item->object().Destroy();
    m_resourceGridItemsByType.erase(resourceType);
    std::erase(resourceTypes, resourceType);
}

void ResourcesPanel::RefreshAmounts()
{
    for (const auto& [type, item] : m_resourceGridItemsByType)
        if (item)
            item->RefreshAmount();
}
}
