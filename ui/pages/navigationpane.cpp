#include "ui/pages/navigationpane.h"

#include "core/errors/handlerguard.h"
#include "core/scripture/canon.h"
#include "core/search/hitsperbook.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int CodeRole = Qt::UserRole;

QTreeWidgetItem* MakeItem(const QString& text, quint32 code)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, CodeRole, code);
    return item;
}

// A book's own item, or the book that holds a chapter's item.
QTreeWidgetItem* BookOf(QTreeWidgetItem* item)
{
    return item->parent() ? item->parent() : item;
}

} // namespace

NavigationPane::NavigationPane(ReadingSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->header()->setStretchLastSection(true);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem*, QTreeWidgetItem* previous) {
                GuardHandler(u"show the chosen chapter",
                             [this, previous] { OnSelectionChanged(previous); });
            });
    connect(&m_session, &ReadingSession::navigationListChanged, this,
            [this](NavigationDisplay list) {
                GuardHandler(u"fill the navigation pane", [this, list] { ShowList(list); });
            });
}

void NavigationPane::BeginFilling()
{
    m_filling = true;
    setUpdatesEnabled(false);
    m_tree->setCurrentItem(nullptr);
    m_tree->clear();
    m_tree->setToolTip(QString());
}

void NavigationPane::EndFilling()
{
    setUpdatesEnabled(true);
    m_filling = false;
    m_tree->update();
}

void NavigationPane::FillBookTree()
{
    BeginFilling();
    QList<QTreeWidgetItem*> books;
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        QTreeWidgetItem* bookItem = MakeItem(entry.abbreviation.toString(),
                                             EncodeVerseCode({book, 1, 1}));
        for (qint32 chapter = 1; chapter <= entry.chapterCount; ++chapter)
            bookItem->addChild(MakeItem(QString::number(chapter),
                                        EncodeVerseCode({book, chapter, 1})));
        books.append(bookItem);
    }
    m_tree->addTopLevelItems(books);
    EndFilling();
    SelectCurrentChapter();
}

void NavigationPane::SelectCurrentChapter()
{
    if (m_filling)
        return;
    const Reference current = m_session.CurrentReference();
    QTreeWidgetItem* book = m_tree->topLevelItem(current.book - 1);
    QTreeWidgetItem* chapter = book ? book->child(current.chapter - 1) : nullptr;
    if (chapter)
        m_tree->setCurrentItem(chapter);
}

void NavigationPane::AppendVerseItems(const quint32* codes, qsizetype count)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        items.append(MakeItem(ReferenceLabel(DecodeVerseCode(codes[i])), codes[i]));
    m_tree->addTopLevelItems(items);
}

void NavigationPane::SelectFirstItem()
{
    if (QTreeWidgetItem* first = m_tree->topLevelItem(0))
        m_tree->setCurrentItem(first);
}

void NavigationPane::FillHistory()
{
    const QList<quint32> history = m_session.History();
    BeginFilling();
    AppendVerseItems(history.constData(), history.size());
    EndFilling();
    SelectFirstItem();
}

void NavigationPane::FillSearchHits()
{
    const SearchHitList& hits = m_session.SearchHits();
    BeginFilling();
    AppendVerseItems(hits.codes.data(), hits.count);
    // On demand over the list, so the pane keeps its caption and its room.
    m_tree->setToolTip(HitsPerBookSummary(hits));
    EndFilling();
    SelectFirstItem();
}

void NavigationPane::ShowList(NavigationDisplay list)
{
    switch (list) {
    case NavigationDisplay::History:
        FillHistory();
        break;
    case NavigationDisplay::BookTree:
        FillBookTree();
        break;
    case NavigationDisplay::SearchHits:
        FillSearchHits();
        break;
    }
}

void NavigationPane::OnSelectionChanged(QTreeWidgetItem* previous)
{
    if (m_filling)
        return;
    QTreeWidgetItem* selected = m_tree->currentItem();
    if (!selected)
        return;
    MoveExpansion(selected, previous);
    m_session.ShowChapter(DecodeVerseCode(selected->data(0, CodeRole).toUInt()));
}

// The platform's single-expand tree: a choice opens its book and closes the
// book of the choice it replaces. A book opened by its arrow is no choice and
// closes nothing, so the chosen chapter never hides inside a closed book.
void NavigationPane::MoveExpansion(QTreeWidgetItem* selected, QTreeWidgetItem* previous)
{
    QTreeWidgetItem* book = BookOf(selected);
    if (previous && BookOf(previous) != book)
        BookOf(previous)->setExpanded(false);
    if (book->childCount() > 0)
        book->setExpanded(true);
}
