/*
 * Places the children of an item in a column, a row or a grid, and reports the room they take as
 * its implicit size. Changes to properties, children or sizes only ask for a polish, so several of
 * them lead to one updatePolish before the next frame. That pass first sizes and filters the
 * children, then hands the list to one of the Arrange methods. It sets sizes that themselves ask
 * for a polish, so a second run has to arrive at the same values.
 */
#include "engine/quick/LayoutItem.h"

#include "engine/quick/QuickInternals.h"

namespace landslide
{
namespace
{
qreal Largest(const QList<QQuickItem*>& items, qreal (QQuickItem::*extent)() const)
{
    qreal largest = 0;
    for (const QQuickItem* item : items)
        largest = std::max(largest, (item->*extent)());
    return largest;
}
}

LayoutItem::LayoutItem()
{
    // Two loops, as pointers to signals of different classes have different types and cannot share
    // one list.
    for (const auto change : {&LayoutItem::changed, &LayoutItem::spacingChanged, &LayoutItem::paddingChanged,
                              &LayoutItem::columnsChanged, &LayoutItem::cellChanged})
        connect(this, change, this, &QQuickItem::polish);
    for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, change, this, &QQuickItem::polish);
}

void LayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void LayoutItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    // A child that leaves is disconnected, or it would go on rearranging its former parent.
    if (change == ItemChildAddedChange)
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &QQuickItem::polish);
    else if (change == ItemChildRemovedChange)
        data.item->disconnect(this);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged)
        polish();
    QQuickItem::itemChange(change, data);
}

void LayoutItem::updatePolish()
{
    if (!m_arranging)
        return;
    const Items items = SizedChildren();
    // Whatever is neither "column" nor "row", the empty default included, is laid out as a grid.
    if (m_flow == "column")
        ArrangeColumn(items);
    else if (m_flow == "row")
        ArrangeRow(items);
    else
        ArrangeGrid(items);
}

LayoutItem::Items LayoutItem::SizedChildren() const
{
    Items items;
    const qreal cellWidth = CellWidth();
    for (QQuickItem* item : childItems())
    {
        // The child's own flag counts: under a hidden ancestor isVisible is false for every child,
        // and the layout would shrink to nothing. A repeater is a child beside the items that it
        // makes.
        if (!QuickInternals::IsVisibleItself(*item) || item->inherits("QQuickRepeater"))
            continue;
        if (cellWidth > 0)
            item->setWidth(cellWidth);
        if (m_cellHeight > 0)
            item->setHeight(m_cellHeight);
        else if (m_flow == "row" && m_align == "fill")
            item->setHeight(height() - 2 * m_padding);
        // Tested after the sizes are set, so a child without a size of its own still counts once a
        // cell gives it one.
        if (m_flow == "row" ? item->width() > 0 : item->height() > 0)
            items.append(item);
    }
    return items;
}

qreal LayoutItem::CellWidth() const
{
    // Shares are how many cells divide the width; 0 leaves the children's own widths. A grid of 3
    // columns, 320 wide with padding 10 and spacing 15, gives (320 - 20 - 30) / 3 = 90.
    const int shares = m_flow == "column" ? m_align == "fill" : m_flow == "grid" ? m_columns : 0;
    if (m_cellWidth > 0 || shares == 0)
        return m_cellWidth;
    return (width() - 2 * m_padding - (shares - 1) * m_spacing) / shares;
}

qreal LayoutItem::Indent(qreal room, qreal size) const
{
    // With room 200, size 60 and padding 10, "center" gives 70, "end" 130 and anything else 10.
    return m_align == "center" ? (room - size) / 2 : m_align == "end" ? room - m_padding - size : m_padding;
}

void LayoutItem::ArrangeColumn(const Items& items)
{
    // Under "fill" the children take their width from this item, so taking it back from them would
    // be circular.
    if (m_align != "fill")
        setImplicitWidth(Largest(items, &QQuickItem::width) + 2 * m_padding);
    qreal y = m_padding;
    for (QQuickItem* item : items)
    {
        item->setPosition({Indent(width(), item->width()), y});
        y += item->height() + m_spacing;
    }
    // Takes off the spacing after the last item. Heights 30 and 40 with padding 10 and spacing 5
    // leave y at 90, and the result is 95.
    setImplicitHeight(items.empty() ? 0 : y - m_spacing + m_padding);
}

void LayoutItem::ArrangeRow(const Items& items)
{
    if (m_align != "fill")
        setImplicitHeight(Largest(items, &QQuickItem::height) + 2 * m_padding);
    qreal x = m_padding;
    for (QQuickItem* item : items)
    {
        item->setPosition({x, Indent(height(), item->height())});
        x += item->width() + m_spacing;
    }
    setImplicitWidth(items.empty() ? 0 : x - m_spacing + m_padding);
}

void LayoutItem::ArrangeGrid(const Items& items)
{
    // At least 1, since it divides below and items here may have no width.
    const qreal pitch = std::max(1.0, Largest(items, &QQuickItem::width) + m_spacing);
    // The last column needs no spacing after it, hence the one added. Width 320, padding 10,
    // spacing 20 and a pitch of 100 give 320 / 100, so 3 columns.
    const int columns = m_columns > 0 ? m_columns : std::max(1, qFloor((width() - 2 * m_padding + m_spacing) / pitch));
    if (m_columns > 0 && m_cellWidth > 0)
        setImplicitWidth(columns * pitch - m_spacing + 2 * m_padding);

    qreal y = m_padding;
    for (qsizetype first = 0; first < items.size(); first += columns)
    {
        const Items row = items.mid(first, columns);
        // Each row is indented by its own length, so a short last row is centred or moved to the
        // end by itself.
        qreal x = Indent(width(), static_cast<qreal>(row.size()) * pitch - m_spacing);
        for (QQuickItem* item : row)
            item->setPosition({std::exchange(x, x + pitch), y});
        y += Largest(row, &QQuickItem::height) + m_spacing;
    }
    setImplicitHeight(items.empty() ? 0 : y - m_spacing + m_padding);
}
}
