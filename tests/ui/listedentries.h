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

// Their references alone, without the start of the verse a Bookmarks list
// entry shows after two blanks.
[[nodiscard]] inline QStringList ListedReferences(const ReaderWindow& window)
{
    QStringList references = Listed(window);
    for (QString& entry : references)
        entry = entry.section(QStringLiteral("  "), 0, 0);
    return references;
}
