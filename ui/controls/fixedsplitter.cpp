/*
 * Makes a splitter whose handles ignore the mouse; QSplitter obtains its bars through
 * createHandle, which supplies FixedHandle.
 */
#include "ui/controls/fixedsplitter.h"

#include <QPainter>
#include <QSplitterHandle>

namespace {

class FixedHandle final : public QSplitterHandle {
public:
    FixedHandle(Qt::Orientation orientation, QSplitter* parent) : QSplitterHandle(orientation, parent)
    {
        // Replaces the split cursor that the base constructor sets.
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), palette().button());
    }
    // The base class moves the bar in these handlers, so the empty bodies stop dragging.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
};

} // namespace

FixedSplitter::FixedSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    setHandleWidth(1);
    setChildrenCollapsible(false);
    setOpaqueResize(false);
}

QSplitterHandle* FixedSplitter::createHandle()
{
    return new FixedHandle(orientation(), this);
}
