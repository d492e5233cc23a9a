#include "core/study/notedraft.h"

#include "core/modules/sqlitehandles.h"
#include "core/study/studyerror.h"
#include "temporarystudy.h"

#include <QFile>

class NoteDraftTest : public TemporaryStudy {};

// Saving tells whether the verse gained or lost its note, so the reader
// lists and marks anew only then; text the file holds is not written again.
TEST_F(NoteDraftTest, SavingTellsWhetherTheVerseGainedOrLostItsNote)
{
    StudyStore store(StudyPath());
    NoteDraft draft(store);
    draft.Open(Code(1, 1, 3));
    EXPECT_TRUE(draft.IsSaved());
    struct Step {
        const char* text;
        bool notedChanged;
    };
    const Step steps[] = {{"first", true}, {"first words", false}, {"first words", false},
                          {"", true},      {"", false},            {"again", true}};
    for (const Step& step : steps) {
        draft.Edit(QString::fromUtf8(step.text));
        EXPECT_EQ(draft.Save(), step.notedChanged) << step.text;
        EXPECT_TRUE(draft.IsSaved());
        EXPECT_EQ(store.NoteText(Code(1, 1, 3)), QString::fromUtf8(step.text));
    }
}

// A refused save keeps the text, its verse and its unsaved state, so the
// next save tries again rather than take the text for saved.
TEST_F(NoteDraftTest, ARefusedSaveKeepsTheTextUnsaved)
{
    {
        StudyStore writable(StudyPath());
        writable.SetNote(Code(1, 1, 3), QStringLiteral("before"));
    }
    {
        sqlite3* raw = nullptr;
        sqlite3_open(QFile::encodeName(StudyPath()).constData(), &raw);
        const SqliteConnection newer(raw);
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    StudyStore store(StudyPath());
    NoteDraft draft(store);
    draft.Open(Code(1, 1, 3));
    EXPECT_EQ(draft.Text(), QStringLiteral("before"));
    draft.Edit(QStringLiteral("after"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(draft.Save(), StudyError);
        EXPECT_FALSE(draft.IsSaved());
        EXPECT_EQ(draft.Text(), QStringLiteral("after"));
        EXPECT_EQ(draft.Verse(), Code(1, 1, 3));
    }
    EXPECT_EQ(store.NoteText(Code(1, 1, 3)), QStringLiteral("before"));
}
