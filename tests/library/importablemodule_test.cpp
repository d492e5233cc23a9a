/*
 * Checks under which code a SWORD source is offered for import, and the tab-separated lines that
 * carry found modules and progress as text. The line tests write with one function and read with
 * its counterpart: ImportableLine with ParseImportableLine, ProgressLine with ImportPercentOf.
 * Both readers are then given lines that are not theirs or are malformed, and must answer with no
 * value.
 */
#include "core/library/importablemodule.h"
#include "core/library/importerlines.h"

#include <gtest/gtest.h>

namespace {

// The kind counts as much as the name: Easton is offered as a dictionary but not as a Bible. The
// code comes back in its own spelling, so "webster" gives Webster and "bbe" gives BBE.
struct CodeCase {
    SwordSourceKind kind;
    const char16_t* name;
    const char16_t* abbreviation;
    const char16_t* code; // nullptr: not offered
};

// Debian's modules, CrossWire's names and the unknown.
constexpr CodeCase CodeCases[] = {
    {SwordSourceKind::Bible, u"engKJV2006eb", u"KJV", u"KJV"},
    {SwordSourceKind::Bible, u"engWEB2015eb", u"WEB", u"WEB"},
    {SwordSourceKind::Bible, u"webster", u"", u"Webster"},
    {SwordSourceKind::Bible, u"engBBE", u"bbe", u"BBE"},
    {SwordSourceKind::Bible, u"GerLut1545", u"Luther", nullptr},
    {SwordSourceKind::Bible, u"Easton", u"", nullptr},
    {SwordSourceKind::Dictionary, u"Easton", u"", u"Easton"},
    {SwordSourceKind::Dictionary, u"KJV", u"KJV", nullptr},
    {SwordSourceKind::Dictionary, u"Nave", u"", nullptr},
    {SwordSourceKind::GreekLexicon, u"StrongsGreek", u"", u"Greek"},
    {SwordSourceKind::HebrewLexicon, u"StrongsHebrew", u"", u"Hebrew"},
    {SwordSourceKind::Commentary, u"MHCC", u"", u"MHCC"},
    {SwordSourceKind::Commentary, u"scofield", u"", u"Scofield"},
    {SwordSourceKind::Commentary, u"TDavid", u"", u"TDavid"},
    {SwordSourceKind::Commentary, u"KJV", u"KJV", nullptr},
    {SwordSourceKind::Bible, u"MHCC", u"", nullptr},
};

TEST(ImportCode, NamesTheModuleTheReaderKnows)
{
    for (const CodeCase& test : CodeCases) {
        const std::optional<QString> code = ImportCodeOf(
            test.kind, QStringView(test.name), QStringView(test.abbreviation));
        SCOPED_TRACE(QString::fromUtf16(test.name).toStdString());
        if (test.code == nullptr)
            EXPECT_FALSE(code.has_value());
        else
            EXPECT_EQ(code.value_or(QString()), QString::fromUtf16(test.code));
    }
}

TEST(ImporterLines, AModuleLineComesBackWholeWithItsDescriptionOnOneLine)
{
    const ImportableModule module{QStringLiteral("engKJV2006eb"), QStringLiteral("KJV"),
                                  QStringLiteral("King James\tVersion\nof 1769")};
    const QString line = ImportableLine(module);
    EXPECT_FALSE(line.contains(u'\n'));
    // The line end is added as a reader of the output would meet it; it must not end up in the
    // description.
    const std::optional<ImportableModule> read = ParseImportableLine(line + u'\n');
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->swordName, module.swordName);
    EXPECT_EQ(read->code, module.code);
    // A tab parts the fields and a newline ends the line, so each is written as a blank; only the
    // description may come back changed.
    EXPECT_EQ(read->description, QStringLiteral("King James Version of 1769"));
    EXPECT_FALSE(ParseImportableLine(u"module\tKJV").has_value());
    EXPECT_FALSE(ParseImportableLine(ProgressLine(ImportPhase::Reading, 1, 2)).has_value());
}

TEST(ImporterLines, ReadingIsTheFirstHalfOfTheWayAndWritingTheSecond)
{
    struct PercentCase {
        ImportPhase phase;
        qsizetype done;
        qsizetype total;
        int percent;
    };
    // Reading fills 0 to 50 and writing 50 to 100: 15551 of 31102 is half of the first half, 25. A
    // total of 0 gives 0 instead of a division, and 150 of 100 is held at 100.
    const PercentCase cases[] = {
        {ImportPhase::Reading, 0, 31102, 0},     {ImportPhase::Reading, 15551, 31102, 25},
        {ImportPhase::Reading, 31102, 31102, 50}, {ImportPhase::Reading, 500, 0, 0},
        {ImportPhase::Writing, 0, 100, 50},       {ImportPhase::Writing, 100, 100, 100},
        {ImportPhase::Writing, 150, 100, 100},
    };
    for (const PercentCase& test : cases)
        EXPECT_EQ(ImportPercentOf(ProgressLine(test.phase, test.done, test.total)), test.percent)
            << test.done << "/" << test.total;
    // An unknown phase, a negative count and ordinary output each give no percentage, rather than
    // 0.
    EXPECT_FALSE(ImportPercentOf(u"progress\tsleeping\t1\t2").has_value());
    EXPECT_FALSE(ImportPercentOf(u"progress\treading\t-1\t2").has_value());
    EXPECT_FALSE(ImportPercentOf(u"Wrote KJV.vrd").has_value());
}

} // namespace
