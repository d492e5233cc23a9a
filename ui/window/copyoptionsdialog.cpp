/*
 * Shows the copy options as four check boxes, ticked from the options passed in, and gives the
 * state of the boxes back through Chosen. The caller's options are not changed, so Cancel needs no
 * undoing.
 */
#include "ui/window/copyoptionsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

// The box is created without a parent; the dialog takes it over through its layout.
QCheckBox* AddSwitch(QVBoxLayout* layout, const QString& text, bool on)
{
    auto* box = new QCheckBox(text);
    box->setChecked(on);
    layout->addWidget(box);
    return box;
}

} // namespace

CopyOptionsDialog::CopyOptionsDialog(const CopyOptions& options, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Copy Options"));
    auto* layout = new QVBoxLayout(this);
    m_referenceAfter =
        AddSwitch(layout, QStringLiteral("&Reference after the text"), options.referenceAfter);
    m_verseNumbers = AddSwitch(layout, QStringLiteral("&Verse numbers"), options.verseNumbers);
    m_strongsNumbers =
        AddSwitch(layout, QStringLiteral("&Strong's numbers"), options.strongsNumbers);
    m_highlights = AddSwitch(layout, QStringLiteral("Include &highlights"), options.highlights);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CopyOptions CopyOptionsDialog::Chosen() const
{
    // The values fill CopyOptions by position. They are all bool, so a changed field order would
    // still compile but mix up the options.
    return {m_referenceAfter->isChecked(), m_verseNumbers->isChecked(),
            m_strongsNumbers->isChecked(), m_highlights->isChecked()};
}
