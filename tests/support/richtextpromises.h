/*
 * Walks a document paragraph by paragraph and run by run, and words the first broken rule with its
 * position, so that a test or a fuzz target can report it as it is.
 */
#pragma once

#include "core/text/richtext.h"

#include <algorithm>

// What a RichDocument promises its consumers (reader/richtext.h). Empty when
// every promise holds, else the first one broken. Shared by the reader's
// tests and its fuzz target.
[[nodiscard]] inline QString BrokenRichTextPromise(const RichDocument& document)
{
    const auto breaksBlock = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
               c == QChar(0xFDD1);
    };
    if (document.paragraphs.isEmpty())
        return QStringLiteral("a document without paragraphs");
    for (qsizetype p = 0; p < document.paragraphs.size(); ++p) {
        const QList<TextRun>& runs = document.paragraphs[p].runs;
        // Runs are compared only within their paragraph, so equal formats may meet across a
        // paragraph's end. A paragraph without runs passes.
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const char* broken = nullptr;
            if (runs[r].text.isEmpty())
                broken = "an empty run";
            else if (r > 0 && runs[r].format == runs[r - 1].format)
                broken = "neighbours with equal formats";
            else if (std::any_of(runs[r].text.begin(), runs[r].text.end(), breaksBlock))
                broken = "a block or frame break in a run";
            if (broken)
                return QStringLiteral("%1 (paragraph %2, run %3)")
                    .arg(QLatin1String(broken))
                    .arg(p)
                    .arg(r);
        }
    }
    // The character count is one more than the plain text's length: a plain text of 3 characters
    // needs a count of 4.
    if (PlainText(document).size() + 1 != document.CharacterCount())
        return QStringLiteral("plain text and character count disagree");
    return {};
}
