#pragma once

class QQuickItem;
class QQuickWindow;

// The two things that Qt Quick knows and does not publish.
namespace landslide::QuickInternals
{
// The item's own flag, whatever its ancestors' are.
bool IsVisibleItself(QQuickItem& item);

// Does the layout that is otherwise done only before drawing.
void LayOut(QQuickWindow& window);
}
