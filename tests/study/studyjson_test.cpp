/*
 * Checks the JSON export and import of a study. The good cases export one store, import the bytes
 * into another and compare the two through Contents, which gathers what a store holds into one
 * comparable value. The bad cases use the same snapshot before and after a refused import.
 * Importing is a merge and must be repeatable, so several tests import the same bytes twice.
 */
#include "temporarystudy.h"

#include "core/study/studyjson.h"

#include <gtest/gtest.h>

namespace {

using StudyJsonTest = TemporaryStudy;

// Everything a store holds, to compare two stores.
struct Everything {
    QList<Bookmark> bookmarks;
    QList<Note> notes;
    QList<VerseHighlight> highlights;
    QList<WordHighlight> words;
    // Names only, without their counts. This also covers labels that are on no bookmark, which the
    // bookmarks' own lists would not show.
    QList<QString> labels;

    friend bool operator==(const Everything&, const Everything&) = default;
};

Everything Contents(const StudyStore& store)
{
    Everything everything{store.Bookmarks(BookmarkOrder::Canon),
                          store.Notes(),
                          store.VerseHighlights(),
                          store.WordHighlights(),
                          {}};
    for (const LabelCount& label : store.Labels())
        everything.labels.append(label.name);
    return everything;
}

// Fills four verses with one item of each kind. The first text holds a NUL in the middle, which
// would cut it short if it ever passed through a C string. The last has 1048576 letters "é" of two
// bytes each in UTF-8, so a length counted in bytes differs from one counted in characters.
void FillAwkwardly(StudyStore& store)
{
    const QStringList texts = {QStringLiteral("& < > \"quotes\" \\ {braces} [brackets] \u0000nul"),
                               QStringLiteral("שָׁלוֹם عليكم"), QStringLiteral("🙏🏽\n✝️"),
                               QString(1 << 20, u'é')};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const quint32 code = Code(40 + qint32(i), 5, 3);
        store.AddBookmark(code, {texts.at(i).left(30), QStringLiteral("all")});
        store.SetNote(code, texts.at(i));
        store.SetVerseHighlight(code, HighlightColour::Orange);
        // The range grows with the index: the first verse has words 1 to 1, the shortest range
        // there can be, and the fourth has words 1 to 4.
        store.SetWordHighlight(
            {code, QStringLiteral("KJV"), 1, qint32(i + 1), HighlightColour::Blue, {}});
    }
    // A label without a bookmark has to be exported in its own right, or it would be lost on the
    // way.
    store.AddLabel(QStringLiteral("unused \"label\""));
}

TEST_F(StudyJsonTest, EveryItemRoundTripsAndASecondImportChangesNothing)
{
    StudyStore source(FolderPath(QStringLiteral("source.db")));
    FillAwkwardly(source);
    const QByteArray exported = ExportStudy(source);
    StudyStore target(StudyPath());
    const StudyCounts counts = ImportStudy(target, exported, QStringLiteral("export.json"));
    EXPECT_EQ(counts.bookmarks, 4);
    // The count joins both kinds of highlight: four of verses and four of words.
    EXPECT_EQ(counts.highlights, 8);
    EXPECT_EQ(Contents(target), Contents(source));
    ImportStudy(target, exported, QStringLiteral("export.json"));
    EXPECT_EQ(Contents(target), Contents(source));
    // The export goes back into the store it came from, where each item is already present.
    ImportStudy(source, exported, QStringLiteral("export.json"));
    EXPECT_EQ(Contents(target), Contents(source));
}

// Both stores have a note and a labelled bookmark on the same verse, so each kind of item meets a
// conflict. Notes are joined with a blank line between them, the text already there first, and
// labels are united.
TEST_F(StudyJsonTest, ImportMergesWithWhatIsThereAndBacksItUpFirst)
{
    StudyStore source(FolderPath(QStringLiteral("source.db")));
    source.SetNote(Code(43, 3, 16), QStringLiteral("from the other machine"));
    source.AddBookmark(Code(43, 3, 16), {QStringLiteral("theirs")});
    const QByteArray exported = ExportStudy(source);
    StudyStore target(StudyPath());
    target.SetNote(Code(43, 3, 16), QStringLiteral("written here"));
    target.AddBookmark(Code(43, 3, 16), {QStringLiteral("ours")});
    ImportStudy(target, exported, QStringLiteral("export.json"));
    // The second import finds the note already joined and must not append the same text again.
    ImportStudy(target, exported, QStringLiteral("export.json"));
    EXPECT_EQ(target.NoteText(Code(43, 3, 16)),
              QStringLiteral("written here\n\nfrom the other machine"));
    EXPECT_EQ(target.Bookmarks(BookmarkOrder::Canon).at(0).labels,
              (QStringList{QStringLiteral("ours"), QStringLiteral("theirs")}));
    ASSERT_FALSE(target.Backups().isEmpty());
    // The last entry is the oldest backup, made before the first import, so it holds the local
    // note alone.
    EXPECT_EQ(StudyStore(target.Backups().last().path).NoteText(Code(43, 3, 16)),
              QStringLiteral("written here"));
}

// A document that must be refused, with the words by which its message tells the reader what is
// wrong.
struct BadDocument {
    const char* name;
    const char* json;
    const char* problem; // part of the message
};

class BadStudyDocumentTest : public TemporaryStudy,
                             public ::testing::WithParamInterface<BadDocument> {};

TEST_P(BadStudyDocumentTest, IsRefusedWithItsProblemAndChangesNothing)
{
    StudyStore store(StudyPath());
    store.SetNote(Code(1, 1, 1), QStringLiteral("kept"));
    const Everything before = Contents(store);
    try {
        // The path serves only the message. The document comes from the bytes passed in, and no
        // such file needs to exist.
        ImportStudy(store, GetParam().json, QStringLiteral("/home/me/bad.json"));
        ADD_FAILURE() << "imported";
    } catch (const StudyError& error) {
        EXPECT_TRUE(
            error.Message().startsWith(QStringLiteral("'/home/me/bad.json' cannot be imported: ")))
            << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains(QString::fromUtf8(GetParam().problem)))
            << error.Message().toStdString();
    }
    EXPECT_EQ(Contents(store), before);
}

// Opens the object and adds a sound note on Genesis 1:2, and each case adds its faulty part and
// the closing brace. If the note were stored before the fault was found, the comparison with the
// earlier content would fail.
#define VALID_START                                                                                \
    R"({"format": "versora-study", "version": 1, "notes": [{"reference": "Gen.1.2", "text": "new", "modified": "2026-01-01T00:00:00.000Z"}], )"

// Entries are counted from 1 in the messages. John 3 ends at verse 36, so "John.3.37" names no
// verse. Midnight at +05:00 on the first day of year 1 is 19:00 of the day before in UTC, which is
// why that time is refused. The label " " holds nothing but a space, which is no name.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadStudyDocumentTest,
    ::testing::Values(
        BadDocument{"NotJson", "{\"format\": \"versora-study\",", "it is not JSON"},
        BadDocument{"Empty", "", "it is not JSON"},
        BadDocument{"OtherFormat", R"({"format": "bibletime", "version": 1})",
                    "no \"versora-study\" export"},
        BadDocument{"NewerVersion", R"({"format": "versora-study", "version": 2})", "version 2"},
        BadDocument{
            "NoVerse",
            VALID_START
            R"("bookmarks": [{"reference": "John.3.37", "created": "2026-01-01T00:00:00Z"}]})",
            "bookmarks entry 1 has \"John.3.37\""},
        BadDocument{
            "NoColour",
            VALID_START
            R"("highlights": [{"reference": "John.3.16", "colour": "purple", "created": "2026-01-01T00:00:00Z"}]})",
            "highlights entry 1 has the colour \"purple\""},
        BadDocument{
            "NoTime",
            VALID_START
            R"("highlights": [{"reference": "John.3.16", "colour": "blue", "created": "yesterday"}]})",
            "has no time \"created\""},
        // Before year 1 in UTC, which no export could write.
        BadDocument{
            "TimeBeforeYearOne",
            VALID_START
            R"("highlights": [{"reference": "John.3.16", "colour": "blue", "created": "0001-01-01T00:00:00+05:00"}]})",
            "has no time \"created\""},
        BadDocument{
            "ReversedWords",
            VALID_START
            R"("wordHighlights": [{"reference": "John.3.16", "translation": "KJV", "firstWord": 4, "lastWord": 2, "colour": "blue", "created": "2026-01-01T00:00:00Z"}]})",
            "ends before it begins"},
        BadDocument{"ListIsNoList", VALID_START R"("bookmarks": {"reference": "John.3.16"}})",
                    "\"bookmarks\" is not a list"},
        BadDocument{
            "EmptyLabel",
            VALID_START
            R"("bookmarks": [{"reference": "John.3.16", "created": "2026-01-01T00:00:00Z", "labels": [" "]}]})",
            "a label that is no name"}),
    [](const ::testing::TestParamInfo<BadDocument>& info) { return std::string(info.param.name); });

} // namespace
