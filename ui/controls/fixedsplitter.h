#pragma once

#include <QSplitter>

// A splitter whose bars are one pixel wide, cannot be dragged and show no
// resize cursor: the pane sizes come only from the main frame's layout.
class FixedSplitter : public QSplitter {
    Q_OBJECT

public:
    explicit FixedSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
