#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How search words and typed words are compared: without regard to accents
// and other combining marks, compatibility forms or case. Each character is
// decomposed (NFKD), its combining marks are dropped and the rest is case
// folded, so "Señor" and "senor", "ﬁ" and "fi", a pointed Hebrew word and
// its bare letters, "Θεός" and "θεος" all give the same text. ASCII text
// keeps its letters and only loses its capitals, which LIKE ignores anyway,
// so English searches find exactly what they found before.
[[nodiscard]] QString FoldForSearch(QStringView text);

// The folded text, with the position in the original text of each folded
// unit's character, and one more entry for the end, so that a match in the
// folded text can be marked on the original characters.
struct FoldedText {
    QString text;
    QList<qsizetype> origins; // text.size() + 1 entries
};

[[nodiscard]] FoldedText FoldKeepingPositions(QStringView text);
