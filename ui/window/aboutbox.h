#pragma once

#include <QDialog>

// "About Versora": the icon, the program's name and version, OK.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};
