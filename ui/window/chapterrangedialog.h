#pragma once

#include "core/chapter/passagereference.h"
#include "core/chapter/printoptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

// Which chapters to print or export: from a chapter of a book to a chapter of
// the same or a later book, both starting at the chapter shown; and the print
// options.
class ChapterRangeDialog : public QDialog {
    Q_OBJECT

public:
    ChapterRangeDialog(const QString& title, Reference shown, const PrintOptions& options,
                       QWidget* parent);

    // The chosen chapters, the ends in canonical order.
    [[nodiscard]] ChapterSpan Chosen() const;
    void Choose(const ChapterSpan& span);
    [[nodiscard]] PrintOptions ChosenOptions() const;
    [[nodiscard]] QCheckBox* HighlightsBox() const { return m_highlights; }

private:
    struct ChapterChoice {
        QComboBox* book = nullptr;
        QSpinBox* chapter = nullptr;
    };
    ChapterChoice AddChoice(const QString& label, QFormLayout* form);
    [[nodiscard]] static Reference ChosenIn(const ChapterChoice& choice);
    static void Set(const ChapterChoice& choice, Reference reference);

    ChapterChoice m_from;
    ChapterChoice m_to;
    QCheckBox* m_highlights = nullptr;
};
