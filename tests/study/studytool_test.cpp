/*
 * Runs the notes command of versora-tool and checks its output, its error text and its exit code.
 * Each call of Notes is a run of its own, so one step passes its result to the next only through
 * the study file or an exported file. In these tests exit code 2 means that the arguments were
 * wrong and 1 that the work itself failed. Steps that prepare a test are asserted, because the
 * later output makes no sense without them.
 */
#include "support/fixturemodules.h"
#include "support/toolrun.h"
#include "temporarystudy.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Adds to the temporary folder a way to run the tool inside it, so that the tests never touch the
// study of the person who runs them.
class StudyToolTest : public TemporaryStudy {
protected:
    // versora-tool notes on the study file of the test's own data folder.
    ToolRun Notes(const QStringList& arguments) const
    {
        // Starts from the current environment and changes one variable, so the tool still finds
        // what else it needs to run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tool derives its default study file from this variable: "data" here leads to
        // "data/Versora/study.db" in the test's folder.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), FolderPath(QStringLiteral("data")));
        return RunTool(QStringList{QStringLiteral("notes")} + arguments, environment);
    }
};

TEST_F(StudyToolTest, ListsEveryItemInCanonOrder)
{
    // The verses are written in different ways, as "John.3.16", "jn 3 16" and "Gen 1:1", and the
    // colour with a capital. The list below shows one form for each verse and the colour in small
    // letters. The note comes first here but last in the list.
    const QList<QStringList> changes = {
        {QStringLiteral("note"), QStringLiteral("John.3.16"),
         QStringLiteral("For God so loved\nthe world: & < > \"all\" {of} it, and so on until this "
                        "note is long")},
        {QStringLiteral("bookmark"), QStringLiteral("jn 3 16"), QStringLiteral("--label"),
         QStringLiteral("grace"), QStringLiteral("--label"), QStringLiteral("love")},
        {QStringLiteral("highlight"), QStringLiteral("Gen 1:1"), QStringLiteral("Green")},
        {QStringLiteral("bookmark"), QStringLiteral("Psalm 23:1")},
    };
    for (const QStringList& change : changes) {
        const ToolRun run = Notes(change);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    EXPECT_TRUE(QFile::exists(FolderPath(QStringLiteral("data/Versora/study.db"))));
    const ToolRun list = Notes({QStringLiteral("list")});
    EXPECT_EQ(list.exitCode, 0);
    // Each line has four fields parted by tabs: kind, verse, labels or colour, and the note's
    // text. Empty fields keep their tab, so a bookmark without labels ends in two. The note's line
    // break becomes a space, as a real one would split the entry, and its text is cut after 60
    // characters with "…" added.
    EXPECT_EQ(list.output, QStringLiteral("highlight\tGen 1:1\tgreen\t\n"
                                          "bookmark\tPs 23:1\t\t\n"
                                          "bookmark\tJohn 3:16\tgrace, love\t\n"
                                          "note\tJohn 3:16\t\tFor God so loved the world: & < > "
                                          "\"all\" {of} it, and so on u…\n"));
    // In the note a line break stands between "loved" and "the", and the search has "THE" in
    // capitals. The phrase is found all the same, so neither the kind of white space nor the case
    // matters.
    const ToolRun search =
        Notes({QStringLiteral("search"), QStringLiteral("--mode"), QStringLiteral("phrase"),
               QStringLiteral("loved"), QStringLiteral("THE")});
    EXPECT_EQ(search.output.split(u'\n').at(0).section(u'\t', 0, 0), QStringLiteral("John 3:16"));
    EXPECT_TRUE(search.output.endsWith(QStringLiteral("1 results\n")));
}

// The list must be the same for the original file and for one filled by import alone. "Jude 3"
// names a verse without its chapter, which works because Jude has only one.
TEST_F(StudyToolTest, ExportAndImportTwiceGiveTheSameList)
{
    ASSERT_EQ(Notes({QStringLiteral("note"), QStringLiteral("Rev 22:21"), QStringLiteral("Amen")})
                  .exitCode,
              0);
    ASSERT_EQ(Notes({QStringLiteral("bookmark"), QStringLiteral("Jude 3"),
                     QStringLiteral("--label"), QStringLiteral("x")})
                  .exitCode,
              0);
    const QString exported = FolderPath(QStringLiteral("export.json"));
    ASSERT_EQ(Notes({QStringLiteral("export"), exported}).exitCode, 0);
    // The folder "other" does not exist yet, so the tool has to make it before it can open the
    // file there.
    const QString other = FolderPath(QStringLiteral("other/study.db"));
    // The second import meets items that are already there. If it added them again, the list would
    // have more lines or a longer note.
    for (int i = 0; i < 2; ++i) {
        const ToolRun run =
            Notes({QStringLiteral("--file"), other, QStringLiteral("import"), exported});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    EXPECT_EQ(Notes({QStringLiteral("--file"), other, QStringLiteral("list")}).output,
              Notes({QStringLiteral("list")}).output);
    // The label still counts one bookmark after two imports.
    EXPECT_EQ(Notes({QStringLiteral("--file"), other, QStringLiteral("labels")}).output,
              QStringLiteral("x\t1\n"));
}

TEST_F(StudyToolTest, ExportsMarkdownAndHtmlWithTheVersesTextOfTheTranslationNamed)
{
    FixtureModules modules;
    // The verse's text contains "&" and angle brackets, so the two exports must each escape it in
    // their own way.
    modules.WriteBible(QStringLiteral("KJV"),
                       {{EncodeVerseCode({43, 3, 16}), "For God so loved & <the> world"}});
    ASSERT_EQ(Notes({QStringLiteral("note"), QStringLiteral("John 3:16"), QStringLiteral("mine")})
                  .exitCode,
              0);
    // Each expected piece runs from the verse's text into the note, so it also proves that the
    // note follows its verse directly.
    const struct {
        const char* option;
        const char* file;
        QString verse;
    } forms[] = {
        {"--markdown", "study.md",
         QStringLiteral("> For God so loved \\& \\<the\\> world\n\nmine")},
        {"--html", "study.html",
         QStringLiteral("For God so loved &amp; &lt;the&gt; world</blockquote>\n<p class=\"note\" "
                        "dir=\"auto\">mine</p>")},
    };
    for (const auto& form : forms) {
        const QString path = FolderPath(QLatin1String(form.file));
        // The translation is named in small letters although the module is "KJV", so the name is
        // matched without regard to case.
        const ToolRun run = Notes({QStringLiteral("export"), QLatin1String(form.option), path,
                                   QStringLiteral("--translation"), QStringLiteral("kjv")});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(written.contains(form.verse)) << written.toStdString();
    }
    const ToolRun unknown =
        Notes({QStringLiteral("export"), QStringLiteral("--html"), FolderPath("x.html"),
               QStringLiteral("--translation"), QStringLiteral("NONE")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.errors.contains(QStringLiteral("'NONE' is not a translation")))
        << unknown.errors.toStdString();
    // Without a translation there is no text to put under the verses, so the command is refused as
    // a wrong call. It must be refused before the output file is made, which the last check
    // confirms.
    const ToolRun noTranslation =
        Notes({QStringLiteral("export"), QStringLiteral("--markdown"), FolderPath("x.md")});
    EXPECT_EQ(noTranslation.exitCode, 2);
    EXPECT_FALSE(QFile::exists(FolderPath("x.md")));
}

TEST_F(StudyToolTest, ImportsBibleTimeBookmarksOnceHoweverOftenImported)
{
    const QString path = FolderPath(QStringLiteral("bookmarks.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The folder's caption becomes the bookmark's label and the description becomes a note on the
    // verse. The second bookmark has the key "G26", which is no verse, so it is counted as skipped
    // and does not make the import fail.
    file.write("<SwordBookmarks syntaxVersion=\"1\"><Folder caption=\"Psalms\">"
               "<Bookmark modulename=\"KJV\" key=\"Psalms 23:1\" description=\"shepherd\"/>"
               "<Bookmark modulename=\"Robinson\" key=\"G26\"/></Folder></SwordBookmarks>");
    // Closing writes out what is still buffered. Without it the tool might read an incomplete
    // file.
    file.close();
    for (int i = 0; i < 2; ++i) {
        const ToolRun run = Notes({QStringLiteral("import"), QStringLiteral("--bibletime"), path});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // The message is the same both times, so it counts what the document holds and not what
        // was new to the study. That nothing was doubled is shown by the list below.
        EXPECT_EQ(run.output, QStringLiteral("Imported 1 bookmarks, 1 of them with a note, from %1; "
                                             "skipped 1 that are on no verse of the Bible\n")
                                  .arg(path));
    }
    EXPECT_EQ(Notes({QStringLiteral("list")}).output,
              QStringLiteral("bookmark\tPs 23:1\tPsalms\t\nnote\tPs 23:1\t\tshepherd\n"));
    // Without the option the same file is read as JSON, so the kind of document is not guessed
    // from its content.
    const ToolRun asJson = Notes({QStringLiteral("import"), path});
    EXPECT_EQ(asJson.exitCode, 1);
    EXPECT_TRUE(asJson.errors.contains(QStringLiteral("it is not JSON")))
        << asJson.errors.toStdString();
}

TEST_F(StudyToolTest, BackupsAreListedAndRestored)
{
    ASSERT_EQ(
        Notes({QStringLiteral("note"), QStringLiteral("Gen 1:1"), QStringLiteral("old")}).exitCode,
        0);
    const QString exported = FolderPath(QStringLiteral("export.json"));
    ASSERT_EQ(Notes({QStringLiteral("export"), exported}).exitCode, 0);
    // The import brings nothing new, but it still makes a backup first, and that is the one listed
    // and restored below. It holds the note "old".
    ASSERT_EQ(Notes({QStringLiteral("import"), exported}).exitCode, 0); // backs up first
    // Replaces the note after the backup, so that restoring has something to undo. The day's
    // backup is already there, so this change adds none.
    ASSERT_EQ(
        Notes({QStringLiteral("note"), QStringLiteral("Gen 1:1"), QStringLiteral("new")}).exitCode,
        0);
    const ToolRun backups = Notes({QStringLiteral("backups")});
    EXPECT_TRUE(backups.output.startsWith(QStringLiteral("1\t"))) << backups.output.toStdString();
    EXPECT_TRUE(backups.output.endsWith(QStringLiteral("\t0 bookmarks, 1 notes, 0 highlights\n")));
    // The argument is the number at the start of the line in the list of backups.
    ASSERT_EQ(Notes({QStringLiteral("restore"), QStringLiteral("1")}).exitCode, 0);
    EXPECT_EQ(Notes({QStringLiteral("list")}).output, QStringLiteral("note\tGen 1:1\t\told\n"));
    // One line for the backup made by the import and one for the study with "new", which restoring
    // kept.
    EXPECT_EQ(Notes({QStringLiteral("backups")}).output.count(u'\n'), 2);
}

TEST_F(StudyToolTest, MistakesAreToldAndChangeNothing)
{
    ASSERT_EQ(
        Notes({QStringLiteral("note"), QStringLiteral("Gen 1:1"), QStringLiteral("kept")}).exitCode,
        0);
    // The message gives the number of verses in the chapter, 36, which tells the reader why 37 is
    // wrong.
    const ToolRun badVerse = Notes({QStringLiteral("bookmark"), QStringLiteral("John 3:37")});
    EXPECT_EQ(badVerse.exitCode, 2);
    EXPECT_EQ(
        badVerse.errors,
        QStringLiteral("versora-tool notes: 'John 3:37' is no verse: John 3 has 36 verses\n"));
    const ToolRun badColour =
        Notes({QStringLiteral("highlight"), QStringLiteral("Gen 1:1"), QStringLiteral("red")});
    EXPECT_EQ(badColour.exitCode, 2);
    const QString bad = FolderPath(QStringLiteral("bad.json"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The format and version are right, so the document passes the first checks and fails at its
    // entry, which is empty and has no reference.
    file.write("{\"format\": \"versora-study\", \"version\": 1, \"notes\": [{}]}");
    file.close();
    const ToolRun badImport = Notes({QStringLiteral("import"), bad});
    EXPECT_EQ(badImport.exitCode, 1);
    EXPECT_TRUE(
        badImport.errors.contains(QStringLiteral("notes entry 1 has no text \"reference\"")));
    // With --file the path comes from the command line, and a folder there must give the same
    // explanation as one at the default path.
    ASSERT_TRUE(QDir().mkpath(FolderPath(QStringLiteral("folder.db"))));
    const ToolRun folder = Notes({QStringLiteral("--file"), FolderPath(QStringLiteral("folder.db")),
                                  QStringLiteral("list")});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(
        folder.errors.contains(QStringLiteral("is a folder, where your study file should be")));
    // Read from the default file after all the mistakes: neither the bookmark, the highlight nor
    // the import has left anything in it.
    EXPECT_EQ(Notes({QStringLiteral("list")}).output, QStringLiteral("note\tGen 1:1\t\tkept\n"));
}

} // namespace
