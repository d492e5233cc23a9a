/*
 * Copies one verse span from each given translation, in the order of the indexes, and joins the
 * pieces into one plain text and one HTML text.
 */
#include "core/session/translationcopies.h"

#include "core/session/readingsession.h"

CopiedPassage CopyFromTranslations(const ReadingSession& session,
                                   const QList<qsizetype>& translations, VerseSpan span,
                                   const CopyOptions& options)
{
    QStringList plainTexts;
    QString html;
    for (const qsizetype index : translations) {
        // Each index must lie within the session's list, since at() does not allow for others.
        const OpenTranslation& translation = session.Texts().Translations().at(index);
        const CopiedPassage copied =
            CopyPassage(translation.reader.OpenedModule(), translation.code, span, options,
                        session.Look().Paper(), session.HighlightsOf(translation.code));
        plainTexts.append(copied.plainText);
        html += copied.html;
    }
    // A blank line between the translations, as between paragraphs.
    return {plainTexts.join(QStringLiteral("\n\n")), html};
}
