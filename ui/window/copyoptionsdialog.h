#pragma once

#include "core/chapter/copyoptions.h"

#include <QDialog>

class QCheckBox;

// "Copy Options...": where the reference goes, and whether verse numbers,
// Strong's numbers and the reader's highlights are copied.
class CopyOptionsDialog : public QDialog {
    Q_OBJECT

public:
    CopyOptionsDialog(const CopyOptions& options, QWidget* parent);

    [[nodiscard]] CopyOptions Chosen() const;

private:
    QCheckBox* m_referenceAfter = nullptr;
    QCheckBox* m_verseNumbers = nullptr;
    QCheckBox* m_strongsNumbers = nullptr;
    QCheckBox* m_highlights = nullptr;
};
