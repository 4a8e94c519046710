/*
 * Declares a QML item whose properties are plain members, each with a signal that the constructor
 * ties to polish, so that writing one is enough to rearrange the children.
 */
#pragma once

#include <QQuickItem>

namespace landslide
{
// Under the kit's Stack, Strip and Tiles. Unlike Qt's positioners it can be switched off, aligns and sizes its
// children, and leaves alone whatever has no size.
class LayoutItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString widget READ widget CONSTANT)
    Q_PROPERTY(QString flow MEMBER m_flow NOTIFY changed)
    Q_PROPERTY(QString align MEMBER m_align NOTIFY changed)
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal padding MEMBER m_padding NOTIFY paddingChanged)
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)
    Q_PROPERTY(qreal cellWidth MEMBER m_cellWidth NOTIFY cellChanged)
    Q_PROPERTY(qreal cellHeight MEMBER m_cellHeight NOTIFY cellChanged)
    Q_PROPERTY(bool arranging MEMBER m_arranging NOTIFY changed)

public:
    LayoutItem();

    QString widget() const { return QStringLiteral("Layout"); }

Q_SIGNALS:
    // Shared by flow, align and arranging, so a binding on one of them is evaluated again when
    // another changes.
    void changed();
    void spacingChanged();
    void paddingChanged();
    void columnsChanged();
    void cellChanged();

private:
    using Items = QList<QQuickItem*>;

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

    // Const for this item only: it sets the widths and heights of the children that it returns.
    Items SizedChildren() const;
    qreal CellWidth() const;
    qreal Indent(qreal room, qreal size) const;
    void ArrangeColumn(const Items& items);
    void ArrangeRow(const Items& items);
    void ArrangeGrid(const Items& items);

    QString m_flow;
    QString m_align = QStringLiteral("start");
    qreal m_spacing = 0;
    qreal m_padding = 0;
    // At 0 a grid fits as many columns as its width allows.
    int m_columns = 0;
    // Above 0 it overrides the width that CellWidth would share out.
    qreal m_cellWidth = 0;
    qreal m_cellHeight = 0;
    // While false the children stay where they are; setting it to true again arranges them.
    bool m_arranging = true;
};
}
