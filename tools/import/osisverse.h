#pragma once

#include "core/scripture/canon.h"
#include "tools/import/rtffragment.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// OSIS, the markup of the SWORD Bibles, turned into stored verse text.
//
// Words are Normal; the Strong's numbers of a word (<w lemma="strong:H7225">)
// follow it as " <7225>" in the Strong's colour; words of Jesus (<q
// who="Jesus">, as a container or as sID/eID milestones) are red; added words
// (<transChange type="added">) and emphasis are italic, bold emphasis is
// bold; notes are "[...]" in the footnote
// colour, except cross-reference notes, which become {Gen-3-16} tags in the
// cross-reference colour. Psalm titles (canonical titles) are kept, editors'
// headings and speaker labels dropped, and whatever follows the end of a book
// (Debian's WEB appends its glossary to Revelation 22:21) is not verse text.
void AppendOsisEntry(QStringView osis, RtfFragmentBuilder& builder);

// A commentary's entry, converted as a verse is, with what a commentary
// has that a verse has not: its own headings (every <title>) stand bold as
// paragraphs of their own; paragraphs, lines, list items and table rows
// begin new paragraphs; and a <reference osisRef="..."> in its text becomes
// a {Gen-3-16} tag in the cross-reference colour for each verse it names
// (OSIS references apart by ";" or blanks, a range by its first verse), in
// place of its written form, which stays where it names none.
[[nodiscard]] QString ConvertCommentaryEntry(QStringView osis);

struct StoredVerse {
    QString text;  // the RTF fragment of BibleTable.Text
    QString words; // SearchText.Words: the words alone (versewords.h)
    QList<quint32> strongsNumbers; // its StrongsTag rows (versewords.h)
};

// The label in the label colour, a blank, then every entry the source holds
// for the verse, in order (one, or several where another versification
// splits the verse). No entries: the label alone.
[[nodiscard]] StoredVerse ConvertVerse(Reference reference, const QStringList& osisEntries);
