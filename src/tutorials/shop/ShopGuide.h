#pragma once

#include "engine/tasks/Task.h"
#include "tutorials/TutorialPointer.h"

namespace landslide
{
class ShopGridItem;
struct ShopItemConfig;

// Narrows the shop down to one row, and points at it.
class ShopGuide
{
public:
    // Null unless the row is on offer.
    static ShopGridItem* FindRow(std::string_view itemName);

    // The task scrolls to the row.
    Task Focus(ShopGridItem& row);
    void Release();
    // The page has been rebuilt since, as by a retirement.
    bool HasLostRow() const { return m_locked && !m_pointer.view(); }

private:
    TutorialPointer m_pointer;
    bool m_locked = false;
};
}
