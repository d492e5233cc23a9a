/*
 * Builds the passage in full before touching the clipboard, so a ModuleError on the way is
 * reported and nothing is replaced.
 */
#include "ui/pages/passageclipboard.h"

#include "core/errors/errorreport.h"
#include "core/session/translationcopies.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyToClipboard(const ReadingSession& session, const Settings& settings,
                     const QList<qsizetype>& translations, VerseSpan span)
{
    try {
        const CopiedPassage copied =
            CopyFromTranslations(session, translations, span, LoadCopyOptions(settings));
        // Not deleted here, since setMimeData passes ownership to the clipboard.
        auto* data = new QMimeData;
        data->setText(copied.plainText);
        data->setHtml(copied.html);
        QGuiApplication::clipboard()->setMimeData(data);
    } catch (const ModuleError& error) {
        ReportError(error);
    }
}
