#pragma once

#include "reader/richtext.h"

// What a RichDocument promises its consumers (reader/richtext.h). Empty when
// every promise holds, else the first one broken. Shared by the reader's
// tests and its fuzz target.
[[nodiscard]] inline QString BrokenRichTextPromise(const RichDocument& document)
{
    if (document.paragraphs.isEmpty())
        return QStringLiteral("a document without paragraphs");
    for (qsizetype p = 0; p < document.paragraphs.size(); ++p) {
        const QList<TextRun>& runs = document.paragraphs[p].runs;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QString where = QStringLiteral(" (paragraph %1, run %2)").arg(p).arg(r);
            if (runs[r].text.isEmpty())
                return QStringLiteral("an empty run") + where;
            if (r > 0 && runs[r].format == runs[r - 1].format)
                return QStringLiteral("neighbours with equal formats") + where;
            for (const QChar c : runs[r].text) {
                if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
                    c == QChar(0xFDD0) || c == QChar(0xFDD1))
                    return QStringLiteral("a block or frame break in a run") + where;
            }
        }
    }
    if (PlainText(document).size() + 1 != document.CharacterCount())
        return QStringLiteral("plain text and character count disagree");
    return {};
}
