#pragma once

#include "core/scripture/canon.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// "Go to Reference": one line where a reference is typed, which completes
// book names, and below it what the line could not be read as. Enter with a
// readable reference closes the box and says which verse was chosen; with
// anything else the box stays and says why.
class GoToReferenceBox : public QDialog {
    Q_OBJECT

public:
    explicit GoToReferenceBox(QWidget* parent);

    // Shows the box anew, with an empty line.
    void Open();

    [[nodiscard]] QLineEdit* Entry() const { return m_entry; }
    [[nodiscard]] QLabel* Problem() const { return m_problem; }

    // Enter and OK: reads the line.
    void accept() override;

Q_SIGNALS:
    void referenceChosen(Reference reference);

private:
    QLineEdit* m_entry = nullptr;
    QLabel* m_problem = nullptr;
};
