#pragma once

#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

// The top-level entries of the tree whose text the view would elide: wider
// than their cell, which ends at the viewport's edge, less a margin on either
// side.
[[nodiscard]] inline QStringList CutEntries(const QTreeWidget& tree)
{
    const QFontMetrics metrics(tree.font());
    const int margins =
        2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
    QStringList cut;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree.topLevelItem(i);
        const QRect cell = tree.visualItemRect(item);
        const int room = std::min(cell.right() + 1, tree.viewport()->width()) - cell.left() - margins;
        if (metrics.horizontalAdvance(item->text(0)) > room)
            cut.append(item->text(0));
    }
    return cut;
}
