#pragma once

#include "core/style/colourvalue.h"

#include <QList>
#include <QString>

#include <optional>

// Styled text as the RTF reader hands it on: to the chapter text, which marks
// it, to the rich text control, which builds its text document from it in
// one pass, and to the plain text printer of versora-tool.
//
// Positions: every UTF-16 unit of a run's text is one character position and
// every paragraph ends in one more position, its paragraph mark, exactly as a
// QTextDocument counts when a block is inserted per paragraph and a run's
// text per run. So a run's text never holds a character that a text document
// would turn into a block break (LF, CR, U+2029) or a frame marker (U+FDD0,
// U+FDD1); a line break within a paragraph is U+2028.

enum class VerticalPosition : quint8 { Baseline, Superscript, Subscript };

struct CharacterFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool overline = false;
    std::optional<ColourValue> colour;     // empty: the control's automatic text colour
    std::optional<ColourValue> background; // empty: no background of its own
    QString fontFace;                      // empty: the control's default face
    qint32 halfPoints = 24;                // RTF's size unit; 24 = 12 points
    VerticalPosition vertical = VerticalPosition::Baseline;

    bool operator==(const CharacterFormat&) const = default;
};

// Adjacent runs of one paragraph never share a format, and no run is empty.
struct TextRun {
    QString text;
    CharacterFormat format;
};

struct RichParagraph {
    QList<TextRun> runs;
    CharacterFormat markFormat; // of the paragraph mark; sizes an empty line

    [[nodiscard]] qsizetype Length() const; // characters, without the mark
};

struct RichDocument {
    QList<RichParagraph> paragraphs; // never empty, as a text document always has a block

    // Characters plus one mark per paragraph: QTextDocument::characterCount().
    [[nodiscard]] qsizetype CharacterCount() const;
};

// The paragraphs joined with "\n"; the last one gets no "\n" of its own, so a
// document whose RTF ends in "\par " ends in "\n". Index i of the result is
// document position i: a line break stays U+2028.
[[nodiscard]] QString PlainText(const RichDocument& document);

// Moved in memory as they stand when a list grows, not one by one.
Q_DECLARE_TYPEINFO(CharacterFormat, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TextRun, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(RichParagraph, Q_RELOCATABLE_TYPE);
