#pragma once

#include <QWidget>

// A page of a tabbed sheet. Its content is made the first time the page is
// shown (or at once, when its sheet asks for that), and it hears every time
// it becomes the page in front.
class SheetPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Makes the page's content, once.
    void EnsureCreated();

    // The sheet calls this when the page comes to the front.
    void Activate();

    [[nodiscard]] bool IsActivePage() const;
    void MakeActivePage();

protected:
    virtual void CreateContent() {}
    virtual void ComeToFront() {}

private:
    bool m_created = false;
};
