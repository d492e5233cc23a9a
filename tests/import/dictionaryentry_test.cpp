/*
 * Checks the conversion of dictionary entries, in the markup of several kinds of modules, to RTF
 * fragments. Each case is converted once and then checked twice: against the exact fragment
 * expected, and by a small RTF reader that must accept it.
 */
#include "tools/import/dictionaryentry.h"

#include "rtftext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One entry and its fragment. In the fragments \cf1 colours the headword, \cf2 the body, \cf3
// Strong's numbers and \cf5 Bible references.
struct Case {
    const char* name;
    QString markup;
    // Blanks count: the first one after a control word only ends it, so "\b0 \cf2  agápē" shows a
    // single blank before the word.
    QString rtf;
};

// Numbers lose their letter and leading zeros, so H0430 is written <430>. Source line breaks and
// tabs between elements come to a blank at most; only <lb/> or <br/> starts a paragraph, and one
// before any text is dropped. A reference becomes a tag only if it names a verse of the canon:
// Gen.25.25 does, while Sir.1.1 leaves just its words.
const Case Cases[] = {
    {"Strong's Hebrew: headword, transliteration, pronunciation, definition",
     uR"(<entryFree n="430"> 		<orth>אלהים</orth><lb/> 		<orth rend="bold" type="trans">'ĕlôhîym</orth> 		<pron rend="italic">el-o-heem'</pron><lb/> 		<def>Plural of <ref target="StrongsHebrew:433">H433</ref>; <hi rend="italic">gods</hi> - {angels} X mighty.</def> 	</entryFree>)"_s,
     uR"(\cf1 \b אלהים\b0 \cf2  'ĕlôhîym \i el-o-heem'\i0 \par Plural of \cf3 <433>\cf2 ; \i gods\i0  - \{angels\} X mighty.)"_s},
    {"Strong's Greek: the beta-code spelling is left out, lines are kept",
     uR"(<entryFree n="00026">     <orth>ἀγάπη</orth> <orth type="writing">A)GA/PH</orth>   <orth rend="bold" type="trans">agápē</orth>    <pron rend="italic">ag-ah'-pay</pron><lb/> <lb/> <def><orig>from <ref target="StrongsGreek:25">G25</ref>;</orig><lb/> love:--charity. </def> </entryFree>)"_s,
     uR"(\cf1 \b ἀγάπη\b0 \cf2  agápē \i ag-ah'-pay\i0 \par from \cf3 <25>\cf2 ;\par love:--charity.)"_s},
    {"Bible references become cross-reference tags",
     uR"(<def>red (see <ref osisRef="Gen.25.25">Gen 25:25</ref>);</def>)"_s,
     uR"(\cf2 red (see \cf5 \{Gen-25-25\}\cf2 );)"_s},
    {"Nave's: topics stay text, items are lines, an opening break is dropped",
     uR"(<entryFree n="ABBA"> <def> <lb/>→ Father <ref osisRef="Mark.14.36">Mr 14:36</ref> <lb/>→ See <ref target="Nave:GOD">GOD</ref></def> </entryFree>)"_s,
     uR"(\cf2 → Father \cf5 \{Mark-14-36\}\cf2 \par → See GOD)"_s},
    {"a reference outside the canon keeps its text",
     uR"(<def>see <ref osisRef="Sir.1.1">Sirach 1:1</ref></def>)"_s,
     uR"(\cf2 see Sirach 1:1)"_s},
    {"ThML: line breaks, emphasis, Strong's sync and scripture references",
     uR"(A <b>bold</b> word<br/>and <i>more</i> <sync type="Strongs" value="H0430"/> <scripRef passage="John.3.16">John 3:16</scripRef>)"_s,
     uR"(\cf2 A \b bold\b0  word\par and \i more\i0  \cf3 <430>\cf2  \cf5 \{John-3-16\}\cf2 )"_s},
    {"plain text", u"Just {text} \\ here"_s, uR"(\cf2 Just \{text\} \\ here)"_s},
    {"an italic run left open is closed", u"<hi rend=\"italic\">open"_s, uR"(\cf2 \i open\i0 )"_s},
};

TEST(ConvertDictionaryEntry, Entries)
{
    for (const Case& testCase : Cases) {
        SCOPED_TRACE(testCase.name);
        const QString rtf = ConvertDictionaryEntry(testCase.markup);
        EXPECT_EQ(rtf, testCase.rtf);
        // The comparison alone would also pass where the expected string is itself broken RTF;
        // this catches that.
        EXPECT_TRUE(RenderRtfFragment(rtf).has_value());
    }
}

} // namespace
