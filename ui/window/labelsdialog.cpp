/*
 * Collects label edits without touching the study file. The tree holds one row per label: its
 * check box says whether the verse carries it, its text can be edited in place, and its original
 * name is kept beside the text. Deleting takes the row away and notes the original name in
 * m_deleted. Changes() compares the rows with their original names and adds the new label field,
 * so it can be read once the dialog has closed.
 */
#include "ui/window/labelsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The name a label had when the dialog opened; its text may be a new one.
constexpr int OriginalName = Qt::UserRole;

} // namespace

// Widgets made here without a parent become the dialog's children, and so are deleted with it,
// once their layout belongs to the dialog's.
LabelsDialog::LabelsDialog(const QList<LabelCount>& labels, const QStringList& verseLabels,
                           const QString& verse, QWidget* parent)
    : QDialog(parent), m_labels(new QTreeWidget), m_newLabel(new QLineEdit)
{
    setWindowTitle(QStringLiteral("Labels"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("&Labels of the bookmark of %1:").arg(verse));
    caption->setBuddy(m_labels);
    layout->addWidget(caption);

    m_labels->setHeaderLabels({QStringLiteral("Label"), QStringLiteral("Bookmarks")});
    m_labels->setRootIsDecorated(false);
    m_labels->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_labels->header()->setStretchLastSection(false);
    for (const LabelCount& label : labels) {
        auto* item = new QTreeWidgetItem(m_labels, {label.name, QString::number(label.bookmarks)});
        // Kept apart from the text, which the reader may edit, so that a rename or deletion can
        // still name the label as it was.
        item->setData(0, OriginalName, label.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        item->setCheckState(0, verseLabels.contains(label.name) ? Qt::Checked : Qt::Unchecked);
        item->setTextAlignment(1, Qt::AlignRight);
    }
    // With no labels this is null and no row is current, which is why Rename and Delete check for
    // one.
    m_labels->setCurrentItem(m_labels->topLevelItem(0));

    auto* rename = new QPushButton(QStringLiteral("Re&name"));
    auto* remove = new QPushButton(QStringLiteral("&Delete"));
    rename->setToolTip(QStringLiteral("Rename the label on every bookmark that carries it"));
    remove->setToolTip(QStringLiteral("Delete the label; its bookmarks stay"));
    connect(rename, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = m_labels->currentItem())
            m_labels->editItem(item, 0);
    });
    connect(remove, &QPushButton::clicked, this, &LabelsDialog::DeleteCurrent);
    auto* labelButtons = new QVBoxLayout;
    labelButtons->addWidget(rename);
    labelButtons->addWidget(remove);
    labelButtons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(m_labels, 1);
    row->addLayout(labelButtons);
    layout->addLayout(row);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&New label:"), m_newLabel);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 60, sizeHint().height());
}

void LabelsDialog::DeleteCurrent()
{
    QTreeWidgetItem* item = m_labels->currentItem();
    if (!item)
        return;
    // The original name, not the edited text: a row changed from "Hope" to "Faith" and then
    // deleted deletes "Hope".
    m_deleted.append(item->data(0, OriginalName).toString());
    // Deleting the item also takes it out of the tree, so Changes() no longer meets it and cannot
    // list it as renamed or checked.
    delete item;
}

LabelChanges LabelsDialog::Changes() const
{
    LabelChanges changes{{}, m_deleted, {}};
    for (int i = 0; i < m_labels->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_labels->topLevelItem(i);
        const QString original = item->data(0, OriginalName).toString();
        const QString name = item->text(0).trimmed();
        // "Hope" edited to " Faith " is a rename to "Faith"; a blank text, or one that differs
        // only by outer spaces, is none.
        if (!name.isEmpty() && name != original)
            changes.renamed.append({original, name});
        // A checked label is listed under its new name, or its original one when the text was left
        // blank.
        if (item->checkState(0) == Qt::Checked)
            changes.verseLabels.append(name.isEmpty() ? original : name);
    }
    const QString added = m_newLabel->text().trimmed();
    // Typing the name of a label that is already checked does not list it twice.
    if (!added.isEmpty() && !changes.verseLabels.contains(added))
        changes.verseLabels.append(added);
    return changes;
}
