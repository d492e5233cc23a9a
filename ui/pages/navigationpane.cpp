#include "ui/pages/navigationpane.h"

#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int CodeRole = Qt::UserRole;
constexpr int TranslationRole = Qt::UserRole + 1; // absent: the translation in front
constexpr int PaneMargin = 2;

QTreeWidgetItem* MakeItem(const NavigationEntry& entry)
{
    auto* item = new QTreeWidgetItem(QStringList{entry.text});
    item->setData(0, CodeRole, entry.code);
    if (entry.translation)
        item->setData(0, TranslationRole, qlonglong(*entry.translation));
    // A heading alone is shown greyed, and the keyboard passes over it.
    if (entry.code == 0)
        item->setFlags(Qt::NoItemFlags);
    for (const NavigationEntry& child : entry.children)
        item->addChild(MakeItem(child));
    return item;
}

// A book's own item, or the book that holds a chapter's item.
QTreeWidgetItem* BookOf(QTreeWidgetItem* item)
{
    return item->parent() ? item->parent() : item;
}

// The entry with the code, a chapter before the book that shares its code.
QTreeWidgetItem* FindEntry(const QTreeWidget& tree, quint32 code)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree.topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->data(0, CodeRole).toUInt() == code)
                return top->child(j);
        }
        if (top->childCount() == 0 && top->data(0, CodeRole).toUInt() == code)
            return top;
    }
    return nullptr;
}

// Entries are references and numbers, whose digits share one width in the
// fonts people read with, and the start of a verse's words. Measuring a text
// exactly costs microseconds; the sum of its characters' advances, each
// measured once, comes within a few pixels of it (what kerning and shaping
// change). So every entry is estimated that way and only those estimated
// near the widest are measured, each shape once: fifteen thousand hits or
// ten thousand bookmarks cost a few dozen measurements.
class EntryWidths {
public:
    EntryWidths(const QFontMetrics& metrics, int indentation)
        : m_metrics(metrics), m_indentation(indentation), m_advances(0x10000, -1)
    {
    }

    // The widest of the entries and their children, each level indented.
    int Widest(const QList<NavigationEntry>& entries)
    {
        QList<Estimated> estimated;
        Estimate(entries, 1, estimated);
        int widestEstimate = 0;
        for (const Estimated& entry : std::as_const(estimated))
            widestEstimate = std::max(widestEstimate, entry.width);
        const int near = std::max(3 * m_metrics.averageCharWidth(), widestEstimate / 10);
        int widest = 0;
        for (const Estimated& entry : std::as_const(estimated)) {
            if (entry.width >= widestEstimate - near)
                widest = std::max(widest, entry.indent + Exact(*entry.text));
        }
        return widest;
    }

private:
    struct Estimated {
        const QString* text;
        int indent;
        int width; // with the indent
    };

    void Estimate(const QList<NavigationEntry>& entries, int level, QList<Estimated>& estimated)
    {
        for (const NavigationEntry& entry : entries) {
            const int indent = level * m_indentation;
            estimated.append({&entry.text, indent, indent + SumOfAdvances(entry.text)});
            Estimate(entry.children, level + 1, estimated);
        }
    }

    int SumOfAdvances(const QString& text)
    {
        int sum = 0;
        for (const QChar character : text) {
            int& advance = m_advances[character.unicode()];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(character);
            sum += advance;
        }
        return sum;
    }

    int Exact(const QString& text)
    {
        // One buffer for every shape: a copy of each text would cost an
        // allocation per entry.
        m_shape.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            m_shape[i] = text[i].isDigit() ? QChar(u'0') : text[i];
        const auto found = m_widths.constFind(m_shape);
        if (found != m_widths.cend())
            return *found;
        return *m_widths.insert(m_shape, m_metrics.horizontalAdvance(m_shape));
    }

    const QFontMetrics& m_metrics;
    int m_indentation;
    std::vector<int> m_advances; // by UTF-16 unit, -1 until measured
    QHash<QString, int> m_widths;
    QString m_shape;
};

} // namespace

NavigationPane::NavigationPane(ReadingSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(PaneMargin, PaneMargin, PaneMargin, PaneMargin);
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
            [this] { GuardHandler(u"fill the navigation pane", [this] { ShowList(); }); });
}

void NavigationPane::BeginFilling()
{
    m_filling = true;
    setUpdatesEnabled(false);
    m_tree->setCurrentItem(nullptr);
    m_tree->clear();
}

void NavigationPane::EndFilling()
{
    setUpdatesEnabled(true);
    m_filling = false;
    m_tree->update();
}

void NavigationPane::ShowList()
{
    const NavigationList& list = m_session.ShownList();
    const QList<NavigationEntry> entries = list.Entries();
    BeginFilling();
    QList<QTreeWidgetItem*> items;
    for (const NavigationEntry& entry : entries)
        items.append(MakeItem(entry));
    m_tree->addTopLevelItems(items);
    // On demand over the list, so the pane keeps its caption and its room.
    m_tree->setToolTip(list.Summary());
    EndFilling();
    m_widthNeeded = MeasureWidthNeeded(entries);
    Q_EMIT widthNeeded(m_widthNeeded);
    if (const std::optional<quint32> selected = list.EntryToSelect(entries))
        SelectEntry(*selected);
}

void NavigationPane::SelectEntry(quint32 code)
{
    if (QTreeWidgetItem* entry = FindEntry(*m_tree, code))
        m_tree->setCurrentItem(entry);
}

int NavigationPane::MeasureWidthNeeded(const QList<NavigationEntry>& entries) const
{
    const QFontMetrics metrics(m_tree->font());
    const int widest = EntryWidths(metrics, m_tree->indentation()).Widest(entries);
    const QStyle* style = m_tree->style();
    const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1);
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    return widest + textMargins + scrollBar + 2 * m_tree->frameWidth() + 2 * PaneMargin;
}

void NavigationPane::OnSelectionChanged(QTreeWidgetItem* previous)
{
    if (m_filling)
        return;
    QTreeWidgetItem* selected = m_tree->currentItem();
    if (!selected || selected->data(0, CodeRole).toUInt() == 0)
        return;
    MoveExpansion(selected, previous);
    const Reference verse = DecodeVerseCode(selected->data(0, CodeRole).toUInt());
    const QVariant translation = selected->data(0, TranslationRole);
    if (translation.isValid())
        m_session.ShowChapterIn(translation.toLongLong(), verse);
    else
        m_session.ShowChapter(verse);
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
