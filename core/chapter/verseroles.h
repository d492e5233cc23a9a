#pragma once

#include "core/style/stylesheet.h"
#include "core/text/richtext.h"

#include <QString>

// What a run of stored verse text is, by the colour-table entry the module
// chose for it (see stylesheet.h). The screen's colours cannot tell: a user
// may give Strong's numbers the colour of the text. So a passage that must
// know is read under RoleDocumentHeader, whose table gives entry N the
// colour value N.
enum class VerseRole : quint8 {
    Text = 2,
    Label = 1,
    StrongsNumber = 3,
    Note = 4,
    CrossReference = 5,
};

// A document header whose colour table maps \cfN to the colour value N.
[[nodiscard]] const QString& RoleDocumentHeader();

// The colour-table entry of a run read under RoleDocumentHeader: 0 for the
// automatic colour, else 1 to 8.
[[nodiscard]] qint32 ColourEntryOf(const CharacterFormat& format);

// What the entry marks; an entry that marks nothing special is text.
[[nodiscard]] VerseRole RoleOfEntry(qint32 entry);

// The colour the style sheet shows entry 1 to 8 in; the automatic colour,
// and any other entry, is the normal text's.
[[nodiscard]] ColourValue ColourOfEntry(const StyleSheet& style, qint32 entry);
