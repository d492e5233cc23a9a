/*
 * Lets the user pick a first and a last chapter, each with a book box and a chapter box, and
 * whether to include highlights. Row n of a book box stands for book n + 1 of the canon, and
 * ChosenIn and Set convert between the two. The ends may be picked in either order, as Chosen
 * sorts them.
 */
#include "ui/window/chapterrangedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <utility>

ChapterRangeDialog::ChapterRangeDialog(const QString& title, Reference shown,
                                       const PrintOptions& options, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    m_from = AddChoice(QStringLiteral("&From:"), form);
    m_to = AddChoice(QStringLiteral("&To:"), form);
    Choose({shown, shown});
    m_highlights = new QCheckBox(QStringLiteral("Include &highlights"));
    m_highlights->setChecked(options.highlights);
    form->addRow(m_highlights);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

ChapterRangeDialog::ChapterChoice ChapterRangeDialog::AddChoice(const QString& label,
                                                                QFormLayout* form)
{
    // Both boxes start without a parent; they get one once their row joins the form's layout.
    ChapterChoice choice{new QComboBox, new QSpinBox};
    for (const BookEntry& book : CanonTable)
        choice.book->addItem(CitedBookName(qint32(&book - CanonTable.data()) + 1));
    choice.chapter->setMinimum(1);
    // A book's chapters bound the chapter box.
    connect(choice.book, &QComboBox::currentIndexChanged, choice.chapter, [choice](int index) {
        choice.chapter->setMaximum(CanonTable.at(std::size_t(index)).chapterCount);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(choice.book, 1);
    row->addWidget(choice.chapter);
    // A form's text label takes its mnemonic only with a buddy, which a row
    // of two fields does not give it.
    auto* caption = new QLabel(label);
    caption->setBuddy(choice.book);
    form->addRow(caption, row);
    return choice;
}

Reference ChapterRangeDialog::ChosenIn(const ChapterChoice& choice)
{
    // Only book and chapter are chosen, so the verse is set to 1.
    return {choice.book->currentIndex() + 1, choice.chapter->value(), 1};
}

void ChapterRangeDialog::Set(const ChapterChoice& choice, Reference reference)
{
    choice.book->setCurrentIndex(reference.book - 1);
    // Set here as well as in the signal handler, because choosing the book already selected sends
    // no signal: for the first book right after construction the spin box would keep its default
    // maximum. It also has to come before setValue, which clamps: with a maximum of 50, chapter
    // 119 would become 50.
    choice.chapter->setMaximum(CanonTable.at(std::size_t(reference.book - 1)).chapterCount);
    choice.chapter->setValue(reference.chapter);
}

void ChapterRangeDialog::Choose(const ChapterSpan& span)
{
    Set(m_from, span.first);
    Set(m_to, span.last);
}

ChapterSpan ChapterRangeDialog::Chosen() const
{
    Reference first = ChosenIn(m_from);
    Reference last = ChosenIn(m_to);
    // Books are compared first and chapters only within the same book. Book 2 chapter 5 to book 1
    // chapter 30 is returned as 1:30 to 2:5; equal ends stay as they are.
    if (std::pair(last.book, last.chapter) < std::pair(first.book, first.chapter))
        std::swap(first, last);
    return {first, last};
}

PrintOptions ChapterRangeDialog::ChosenOptions() const
{
    return {m_highlights->isChecked()};
}
