/*
 * Fills a reader pane on its first update, with a CBibleSheet or, when the translation pane finds
 * no translation, with a notice on how to install one. The constructor only prepares the layout,
 * so the translation catalogue has to be built before OnInitialUpdate and not before the view.
 */
#include "app/versoraview.h"

#include "app/biblesheet.h"
#include "scripture/modulecatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

CVersoraView::CVersoraView(int sheetKind, ReadingSession& session, QWidget* parent)
    : QWidget(parent), m_nSheetKind(sheetKind), m_session(session)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CVersoraView::OnInitialUpdate()
{
    // A repeated call must not put a second sheet into the layout.
    if (m_bSheetCreated)
        return;
    if (m_nSheetKind == CBibleSheet::TranslationSheet && TranslationCatalogue().count == 0) {
        ShowNoTranslationMessage();
        return;
    }
    m_pSheet = new CBibleSheet(m_nSheetKind, m_session, this);
    layout()->addWidget(m_pSheet);
    m_bSheetCreated = true;
}

void CVersoraView::ShowNoTranslationMessage()
{
    // An installed program looks in several folders; imports go into the first.
    const QStringList folders = ModuleFolders();
    // An empty list gives an empty string here, where an index would be out of range.
    const QString folder = folders.value(0);
    QStringList shownFolders;
    // The label shows HTML, so a folder such as "a<b" has to be escaped to appear as it is.
    for (const QString& searched : folders)
        shownFolders.append(searched.toHtmlEscaped());
    auto* message = new QLabel(this);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both values go into one arg call, so a "%2" inside a folder name is not taken for a
    // placeholder.
    message->setText(
        QStringLiteral("<p><b>No Bible translation is installed.</b></p>"
                       "<p>Versora looks for its modules (KJV.vrd, WEB.vrd, …) in<br><tt>%1</tt></p>"
                       "<p>Build them from the SWORD modules that Debian ships with<br>"
                       "<tt>versora-tool import engKJV2006eb KJV --modules %2</tt><br>"
                       "or, in Versora's source folder, set up everything at once with "
                       "<tt>bash scripts/run-reader.sh</tt>.</p>")
            .arg(shownFolders.join(QStringLiteral("<br>")), folder.toHtmlEscaped()));
    layout()->addWidget(message);
}
