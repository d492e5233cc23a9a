#include "tools/import/versewords.h"

#include "core/text/rtfreader.h"
#include "core/search/searchwords.h"
#include "tools/import/rtffragment.h"

namespace {

// A colour table whose slot n is the colour with the value n, so that the
// reader's colour of a run names the slot the stored text chose.
QString WithSlotNumberedColours(QStringView storedText)
{
    QString document = QStringLiteral("{\\rtf1{\\colortbl;");
    for (int slot = 1; slot <= int(TextColour::WordsOfJesus); ++slot)
        document += QStringLiteral("\\red%1\\green0\\blue0;").arg(slot);
    document += u'}';
    document += storedText;
    return document + u'}';
}

bool InColourOfWords(const CharacterFormat& format)
{
    return format.colour == ColourValue(TextColour::Normal)
           || format.colour == ColourValue(TextColour::WordsOfJesus);
}

} // namespace

QString SearchWordsOfVerse(QStringView storedText)
{
    QString words;
    for (const RichParagraph& paragraph : ReadRtf(WithSlotNumberedColours(storedText)).paragraphs) {
        for (const TextRun& run : paragraph.runs)
            words += InColourOfWords(run.format) ? run.text : QStringLiteral(" ");
        words += u' ';
    }
    return NormalizeSearchWords(words);
}
