/*
 * Reaches into Qt's private classes, so it has to be built with the private headers of the Qt that
 * it runs with.
 */
#include "engine/quick/QuickInternals.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace landslide::QuickInternals
{
bool IsVisibleItself(QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

void LayOut(QQuickWindow& window)
{
    if (QQuickWindowPrivate* internals = QQuickWindowPrivate::get(&window); !internals->itemsToPolish.empty())
        internals->polishItems();
}
}
