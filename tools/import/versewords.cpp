/*
 * Gets a verse's searchable words and its Strong's numbers back out of the stored RTF. The text is
 * wrapped in a document with an artificial colour table, parsed by the ordinary RTF reader, and
 * its runs are then sorted by colour. One pass collects both results, and the two narrower
 * functions each return one half of it.
 */
#include "tools/import/versewords.h"

#include "core/text/rtfreader.h"
#include "core/search/searchfolding.h"
#include "core/search/searchwords.h"
#include "tools/import/rtffragment.h"

#include <QRegularExpression>

namespace {

// A colour table whose slot n is the colour with the value n, so that the
// reader's colour of a run names the slot the stored text chose.
QString WithSlotNumberedColours(QStringView storedText)
{
    // The semicolon right after \colortbl closes the empty slot 0, so the first entry written,
    // \red1, is slot 1 and \red3 is slot 3.
    QString document = QStringLiteral("{\\rtf1{\\colortbl;");
    for (int slot = 1; slot <= int(TextColour::WordsOfJesus); ++slot)
        document += QStringLiteral("\\red%1\\green0\\blue0;").arg(slot);
    document += u'}';
    document += storedText;
    return document + u'}';
}

RichDocument ReadStoredVerse(QStringView storedText)
{
    return ReadRtf(WithSlotNumberedColours(storedText));
}

bool InColourOfWords(const CharacterFormat& format)
{
    return format.colour == ColourValue(TextColour::Normal)
           || format.colour == ColourValue(TextColour::WordsOfJesus);
}

} // namespace

VerseSearchData SearchDataOfVerse(QStringView storedText)
{
    static const QRegularExpression shown(QStringLiteral("<(\\d+)>"));
    VerseSearchData data;
    QString words;
    for (const RichParagraph& paragraph : ReadStoredVerse(storedText).paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            words += InColourOfWords(run.format) ? run.text : QStringLiteral(" ");
            if (run.format.colour != ColourValue(TextColour::Strongs))
                continue;
            for (const QRegularExpressionMatch& match : shown.globalMatch(run.text)) {
                // toUInt() gives 0 for digits that overflow it, so such a number is dropped
                // together with "<0>".
                const quint32 number = match.capturedView(1).toUInt();
                if (number > 0 && !data.strongsNumbers.contains(number))
                    data.strongsNumbers.append(number);
            }
        }
        // Keeps the last word of a paragraph from running into the first of the next.
        words += u' ';
    }
    data.words = NormalizeSearchWords(FoldForSearch(words));
    return data;
}

QString SearchWordsOfVerse(QStringView storedText)
{
    return SearchDataOfVerse(storedText).words;
}

QList<quint32> StrongsNumbersOfVerse(QStringView storedText)
{
    return SearchDataOfVerse(storedText).strongsNumbers;
}
