/*
 * Initialises a tab page once, on first need, and finds or changes the current tab through the
 * enclosing QTabWidget.
 */
#include "ui/controls/propertypage.h"

#include <QTabWidget>

namespace {

QTabWidget* SheetOf(const QWidget* page)
{
    // QTabWidget holds its pages in an inner stack, so the direct parent is not enough.
    for (QWidget* ancestor = page->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* sheet = qobject_cast<QTabWidget*>(ancestor))
            return sheet;
    }
    return nullptr;
}

} // namespace

void CPropertyPage::EnsureCreated()
{
    if (m_created)
        return;
    // Set first, so that OnInitDialog cannot start itself again through EnsureCreated.
    m_created = true;
    OnInitDialog();
}

void CPropertyPage::Activate()
{
    EnsureCreated();
    OnSetActive();
}

bool CPropertyPage::IsActivePage() const
{
    const QTabWidget* sheet = SheetOf(this);
    return sheet && sheet->currentWidget() == this;
}

void CPropertyPage::MakeActivePage()
{
    if (QTabWidget* sheet = SheetOf(this); sheet && sheet->currentWidget() != this)
        sheet->setCurrentWidget(this);
}
