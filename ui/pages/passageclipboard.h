#pragma once

#include "core/chapter/passagereference.h"

#include <QList>

class ReadingSession;
class Settings;

// Copy: the span from the translations (indexes of the session's texts), as
// CopyFromTranslations takes it with the copy options of the settings, goes
// on the clipboard as plain text and as HTML. A translation that cannot be
// read is reported, and the clipboard keeps what it held.
void CopyToClipboard(const ReadingSession& session, const Settings& settings,
                     const QList<qsizetype>& translations, VerseSpan span);
