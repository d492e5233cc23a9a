#pragma once

#include "core/chapter/copyoptions.h"
#include "core/chapter/passagecopy.h"

#include <QList>

class ReadingSession;

// What Copy takes of a span from the translations the reader sees: the one
// in front, or each column of the translations side by side, one passage
// after another, each led or followed by its own reference ("John 3:16
// (KJV)"), in the session's look and with the reader's highlights when the
// options ask. `translations` are indexes of the session's texts. Throws
// ModuleError for the first translation that cannot be read.
[[nodiscard]] CopiedPassage CopyFromTranslations(const ReadingSession& session,
                                                 const QList<qsizetype>& translations,
                                                 VerseSpan span, const CopyOptions& options);
