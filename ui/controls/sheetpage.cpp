/*
 * Makes a page's content on first need and finds the tab widget around it by climbing the parent
 * chain, because a QTabWidget keeps its pages in an inner stack and is not their direct parent.
 */
#include "ui/controls/sheetpage.h"

#include <QTabWidget>

namespace {

QTabWidget* SheetOf(const QWidget* page)
{
    for (QWidget* ancestor = page->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* sheet = qobject_cast<QTabWidget*>(ancestor))
            return sheet;
    }
    return nullptr;
}

} // namespace

void SheetPage::EnsureCreated()
{
    if (m_created)
        return;
    // Set before the call, so a CreateContent that leads back here does not run a second time.
    m_created = true;
    CreateContent();
}

void SheetPage::Activate()
{
    EnsureCreated();
    ComeToFront();
}

bool SheetPage::IsActivePage() const
{
    const QTabWidget* sheet = SheetOf(this);
    return sheet && sheet->currentWidget() == this;
}

void SheetPage::MakeActivePage()
{
    if (QTabWidget* sheet = SheetOf(this); sheet && sheet->currentWidget() != this)
        sheet->setCurrentWidget(this);
}
