#pragma once

#include "readerwindow.h"

#include <QStringList>
#include <QTreeWidget>

// The texts of the entries the navigation pane lists, top level only.
[[nodiscard]] inline QStringList Listed(const ReaderWindow& window)
{
    QStringList entries;
    const QTreeWidget& tree = *window.Navigation()->Tree();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        entries.append(tree.topLevelItem(i)->text(0));
    return entries;
}
