/*
 * Makes a check box for each translation handed in and ties the OK button to how many are checked.
 * m_boxes and m_codes are filled in the same loop, so one position means the same translation in
 * both, and Chosen() relies on that. The layout gives the widgets to the dialog, which deletes
 * them; the members only point to them.
 */
#include "ui/window/translationchoicedialog.h"

#include "core/session/sidebysidetranslations.h"
#include "core/session/textsinuse.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TranslationChoiceDialog::TranslationChoiceDialog(const QList<OpenTranslation>& translations,
                                                 const QList<qsizetype>& checked,
                                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose Translations"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Translations side by side (at least two):")));
    for (qsizetype i = 0; i < translations.size(); ++i) {
        const OpenTranslation& translation = translations.at(i);
        auto* box = new QCheckBox(translation.longName.isEmpty()
                                      ? translation.code
                                      : QStringLiteral("%1 (%2)").arg(translation.code,
                                                                      translation.longName));
        // Set before the signal is connected: AllowOkWithEnoughChecked() uses m_ok, which is still
        // null in this loop.
        box->setChecked(checked.contains(i));
        connect(box, &QCheckBox::toggled, this, &TranslationChoiceDialog::AllowOkWithEnoughChecked);
        layout->addWidget(box);
        m_boxes.append(box);
        m_codes.append(translation.code);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Gives OK its first state, as no toggle has been heard yet. With too few translations checked
    // at the start, the dialog opens with OK disabled.
    AllowOkWithEnoughChecked();
}

QStringList TranslationChoiceDialog::Chosen() const
{
    QStringList codes;
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            codes.append(m_codes.at(i));
    }
    return codes;
}

void TranslationChoiceDialog::AllowOkWithEnoughChecked()
{
    // Counted afresh on each toggle, so there is no running count to keep right.
    const auto checked = std::count_if(m_boxes.cbegin(), m_boxes.cend(),
                                       [](const QCheckBox* box) { return box->isChecked(); });
    m_ok->setEnabled(checked >= FewestSideBySide);
}
