#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QPushButton;
struct OpenTranslation;

// "Choose Translations": a check box per open translation, in tab order,
// for the translations side by side; OK only while at least two are checked.
class TranslationChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // The translations at `checked` (indexes of `translations`) start checked.
    TranslationChoiceDialog(const QList<OpenTranslation>& translations,
                            const QList<qsizetype>& checked, QWidget* parent);

    // The codes checked, in tab order.
    [[nodiscard]] QStringList Chosen() const;
    [[nodiscard]] const QList<QCheckBox*>& Boxes() const { return m_boxes; }
    [[nodiscard]] QPushButton* OkButton() const { return m_ok; }

private:
    void AllowOkWithEnoughChecked();

    QList<QCheckBox*> m_boxes;
    QStringList m_codes;
    QPushButton* m_ok = nullptr;
};
