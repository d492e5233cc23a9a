#pragma once

#include "core/study/labelchanges.h"
#include "core/study/studyitems.h"

#include <QDialog>

class QLineEdit;
class QTreeWidget;

// Labels...: the labels of the active verse's bookmark as check boxes among
// every label there is, a field for a new one, and Rename and Delete for a
// label everywhere. Nothing changes before OK; Changes() then says what to
// do (labelchanges.h).
class LabelsDialog : public QDialog {
    Q_OBJECT

public:
    LabelsDialog(const QList<LabelCount>& labels, const QStringList& verseLabels,
                 const QString& verse, QWidget* parent);

    [[nodiscard]] LabelChanges Changes() const;

    [[nodiscard]] QTreeWidget* Labels() const { return m_labels; }
    [[nodiscard]] QLineEdit* NewLabel() const { return m_newLabel; }
    // Deletes the current label, as the Delete button does.
    void DeleteCurrent();

private:
    QTreeWidget* m_labels = nullptr;
    QLineEdit* m_newLabel = nullptr;
    QStringList m_deleted;
};
