/*
 * Asks for one typed reference and hands the parsed result on by signal. Open() empties the box
 * and shows it without waiting for an answer; Enter or OK then reaches accept(), which reads the
 * line and either shows the problem and stays open, or closes and emits referenceChosen. Cancel
 * closes the box without that signal.
 */
#include "ui/window/gotoreferencebox.h"

#include "core/scripture/typedreference.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

GoToReferenceBox::GoToReferenceBox(QWidget* parent)
    : QDialog(parent), m_entry(new QLineEdit(this)), m_problem(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Go to Reference"));
    auto* prompt = new QLabel(QStringLiteral("&Reference (such as John 3:16 or Ps 23):"), this);
    prompt->setBuddy(m_entry);
    auto* completer = new QCompleter(BookNamesToComplete(), m_entry);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_entry->setCompleter(completer);
    m_problem->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToReferenceBox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToReferenceBox::reject);
    // A problem from the last Enter no longer holds once the text changes.
    connect(m_entry, &QLineEdit::textEdited, m_problem, &QLabel::clear);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_entry);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

void GoToReferenceBox::Open()
{
    m_entry->clear();
    // Cleared here as well: textEdited, which clears it while the reader types, is not emitted
    // when the program changes the text.
    m_problem->clear();
    open();
    m_entry->setFocus(Qt::ShortcutFocusReason);
}

void GoToReferenceBox::accept()
{
    const TypedReference read = ReadTypedReference(m_entry->text());
    if (!read.reference) {
        m_problem->setText(read.problem);
        // A box laid out for an empty line would clip a problem of two lines.
        resize(width(), std::max(height(), heightForWidth(width())));
        m_entry->selectAll();
        return;
    }
    // Closes first, so a slot that receives the reference runs with the box already hidden.
    QDialog::accept();
    Q_EMIT referenceChosen(*read.reference);
}
