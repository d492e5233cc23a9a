#pragma once

#include <QSplitter>

// A splitter whose bars are one pixel wide, cannot be dragged and show no
// resize cursor: the pane sizes come only from the main frame's layout.
class CMySplitZero : public QSplitter {
    Q_OBJECT

public:
    explicit CMySplitZero(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
