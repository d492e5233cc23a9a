#pragma once

#include <QHash>
#include <QString>

struct OpenTranslation;

// The start of a verse's words, which an entry of the Bookmarks list shows
// after its reference so that a reader knows the verse without opening it.
// They come from the translation in front, the one being read. Each is kept
// once read: a verse's words cost tens of microseconds to read, and a list of
// thousands of bookmarks is listed anew at every toggle.
class VerseStarts {
public:
    // Nothing when there is no translation, its module did not open (its
    // page says why) or it lacks the verse.
    [[nodiscard]] QString Of(const OpenTranslation* translation, quint32 code);

private:
    QString m_translation; // the code of the one whose starts are kept
    QHash<quint32, QString> m_starts;
};

// The first words of `words` within `length` characters, ending in "…" when
// some were left off; a first word longer than that is cut.
[[nodiscard]] QString StartOfWords(const QString& words, qsizetype length);
