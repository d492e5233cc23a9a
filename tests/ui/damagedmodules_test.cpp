/*
 * Runs one scenario over a table of damaged modules, where a row names the module, breaks its file
 * and gives the error expected for it. The sound modules are written first, then the damage is
 * done, and then the window opens and its messages are compared with the text from ErrorBox.
 * Lookups, a search and a change of chapter follow, with the messages counted in between to tell a
 * new one from an old one. A second test puts sound modules of the wrong kind under known codes.
 */
#include "readerwindow.h"

#include "core/errors/errorreport.h"
#include "core/modules/passwordverifier.h"
#include "core/scripture/canon.h"
#include "core/scripture/canonsequence.h"
#include "support/fixturemodules.h"
#include "tools/modulewriter/modulewriter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

#include <functional>

// A damaged or foreign module beside a sound one, in the running window: the
// user is told what is wrong with it, and everything the sound modules offer
// goes on working.

namespace {

// Chapter and verse take three decimal digits each after the book: Code(19, 19, 1) is 19019001,
// Psalm 19:1.
quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode(Reference{book, chapter, verse});
}

// The sound translation: a word of the dictionary, a Strong's number, a
// cross reference and its target, and a word to search for.
const FixtureVerses WebVerses = {
    {Code(1, 1, 2), FixtureVerse("by grace abounds")},
    {Code(1, 1, 3), FixtureVerse("God \\cf3 <430>\\cf2  said")},
    {Code(1, 1, 4), FixtureVerse("see \\{Gen-3-16\\} there")},
    {Code(1, 1, 6), FixtureVerse("a firmament amid the waters")},
    {Code(1, 3, 16), FixtureVerse("Unto the woman he said")},
    {Code(19, 19, 1), FixtureVerse("the firmament sheweth his handywork")},
};

// There is no KJV among these. The damage is done afterwards and may write over one of them, as
// the Easton row of the table does.
void WriteSoundModules(FixtureModules& modules)
{
    modules.WriteBible(QStringLiteral("WEB"), WebVerses);
    modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "from easton"}});
    modules.WriteLexicon(QStringLiteral("Hebrew"),
                         {{430, "\\cf1\\b 430\\b0\\cf2  'elohiym: gods"}});
}

// The fixed seed gives the same bytes in each run, so the module is refused for the same reason
// every time and a failure can be repeated.
QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(20240601);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound short Bible whose password hash belongs to another password.
void WriteWithAnotherPassword(const QString& path)
{
    // The verifier is made from the fixtures' password with an x added, so the password they use
    // does not match it, while the rows are written as for a sound module.
    ModuleWriter writer(ModuleKind::Bible, path, {QStringLiteral("Other"), {}, {}},
                        MakePasswordVerifier(FixtureModules::Password() + QStringLiteral("x")));
    for (quint32 code : CanonVerseCodes()) {
        writer.AddVerse(code, FixtureModules::VerseText(code, QStringLiteral("other")), QString());
        // The count is read after the row is added, so the module ends with 40 verses, twice as
        // many as the Bible of 20 rows that is refused for having too few.
        if (writer.RowCount() == 40)
            break;
    }
    writer.Finish();
}

// One case of the table. The module's path is known only when the test runs, so the damage is a
// function that gets the modules, and the description has a place for the path.
struct DamagedModule {
    const char* name;
    const char* code; // the module that is damaged; every other one is sound
    // Runs after the sound modules are written and before the window opens.
    std::function<void(FixtureModules&)> damage;
    ErrorKind kind;
    const char* description; // %1 stands for the module's path
    // Set where the damage lies in the file's permissions alone, which do not hold back root.
    bool needsUnreadableFile = false;
};

// The code decides which way the test goes: "KJV" is a damaged translation with a page of its own,
// while "Easton" is a damaged dictionary that is met when a word is looked up.
const DamagedModule DamagedModules[] = {
    {"another password", "KJV",
     [](FixtureModules& m) { WriteWithAnotherPassword(m.Path(QStringLiteral("KJV"))); },
     ErrorKind::InvalidPassword, "Not a valid password."},
    {"random bytes", "KJV",
     [](FixtureModules& m) { m.WriteBytes(QStringLiteral("KJV"), RandomBytes(8192)); },
     ErrorKind::Failure, "'%1' is not a Versora module: it is not an SQLite database."},
    {"empty file", "KJV", [](FixtureModules& m) { m.WriteBytes(QStringLiteral("KJV"), {}); },
     ErrorKind::Failure, "'%1' is not a Versora module: it has no ModuleInfo table."},
    {"first half of a sound module", "KJV",
     [](FixtureModules& m) {
         // A sound module is written, read back and then overwritten with its own first half. That
         // half keeps the header at the start of an SQLite file, so it is taken for a database and
         // found damaged, unlike the random bytes.
         const QByteArray whole = FileBytes(m.WriteBible(QStringLiteral("KJV")));
         m.WriteBytes(QStringLiteral("KJV"), whole.left(whole.size() / 2));
     },
     ErrorKind::Failure,
     "'%1' is not a Versora module: the file is damaged (database disk image is malformed)."},
    {"a Bible of 20 rows", "KJV",
     [](FixtureModules& m) { m.WriteShortBible(QStringLiteral("KJV"), 20); }, ErrorKind::Failure,
     "The module '%1' has too few rows."},
    {"a folder", "KJV", [](FixtureModules& m) { QDir().mkpath(m.Path(QStringLiteral("KJV"))); },
     ErrorKind::Failure, "'%1' is not a Versora module: it is a folder."},
    {"a file the user may not read", "KJV",
     [](FixtureModules& m) {
         // An empty set of permissions takes the right to read from the owner too.
         QFile::setPermissions(m.WriteBible(QStringLiteral("KJV")), QFileDevice::Permissions());
     },
     ErrorKind::Failure, "Could not open '%1': you may not read it.", true},
    {"a dictionary without its table", "Easton",
     [](FixtureModules& m) {
         m.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "from easton"}});
         // Just the one table goes; the rest of the database stays sound, so the message can name
         // exactly what is missing.
         QVERIFY(m.Execute(QStringLiteral("Easton"), QStringLiteral("DROP TABLE DictionaryTable"))
                     .isEmpty());
     },
     ErrorKind::Failure, "'%1' is not a Versora module: it has no table DictionaryTable."},
};

QString ErrorBox(const DamagedModule& damaged, const FixtureModules& modules)
{
    QString description = QString::fromUtf8(damaged.description);
    // QString::arg warns when there is no place to fill, and the message about the password has
    // none.
    if (description.contains(u"%1"))
        description = description.arg(modules.Path(QString::fromUtf8(damaged.code)));
    return ApplicationTitle.toString() + u'|' + FormatErrorText(ModuleError(damaged.kind, description));
}

// Double-clicks a word of a Bible page and gives what the Lookup page then
// shows.
QString LookUp(ReaderWindow& window, int page, const QString& word)
{
    // The failure comes back as text, so the comparison in the test prints which word was not
    // found on the page.
    if (!window.DoubleClickWord(word, page))
        return QStringLiteral("<%1 is not shown>").arg(word);
    return window.Lookup()->Text()->Text();
}

} // namespace

class DamagedModulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theUserIsToldAndTheSoundModulesKeepWorking_data()
    {
        QTest::addColumn<int>("index");
        // The row is passed as an index, because a data column needs a type known to Qt's
        // meta-type system, which int is and DamagedModule is not made to be.
        for (int i = 0; i < int(std::size(DamagedModules)); ++i)
            QTest::newRow(DamagedModules[i].name) << i;
    }

    void theUserIsToldAndTheSoundModulesKeepWorking()
    {
        QFETCH(int, index);
        const DamagedModule& damaged = DamagedModules[index];
        // Permissions do not bind root, so the file would open and the expected message would not
        // come.
        if (damaged.needsUnreadableFile && geteuid() == 0)
            QSKIP("root reads every file");
        FixtureModules modules;
        WriteSoundModules(modules);
        // The damage comes last, since it may have to replace a module that was just written.
        damaged.damage(modules);
        const QString expected = ErrorBox(damaged, modules);
        const bool bibleDamaged = qstrcmp(damaged.code, "KJV") == 0;
        QTemporaryDir config;
        ReaderWindow window(config.path());
        // A damaged KJV keeps its tab in front of the WEB, which puts the WEB at index 1; without
        // a KJV the WEB is the first tab.
        const int web = bibleDamaged ? 1 : 0;
        QCOMPARE(window.Translations()->tabText(web), QStringLiteral("WEB"));
        if (bibleDamaged) {
            // The damaged page is in front at the start and says what is wrong.
            QVERIFY(!window.errors.shown.isEmpty());
            QCOMPARE(window.errors.shown.first(), expected);
            // Whenever it is asked for its chapter, it says why again.
            for (const QString& box : window.errors.shown)
                QCOMPARE(box, expected);
            QVERIFY(window.ShownText(0).isEmpty());
            window.Translations()->setCurrentIndex(web);
        }
        // Taken after the switch to the sound page, since the damaged one may have spoken more
        // than once by then. From here on a new message shows as a higher count.
        const qsizetype boxesBefore = window.errors.shown.size();

        QVERIFY(window.ShownText(web).startsWith(QStringLiteral("Gen 1:1")));
        QCOMPARE(LookUp(window, web, QStringLiteral("<430>")),
                 QStringLiteral("430 'elohiym: gods"));
        QVERIFY(LookUp(window, web, QStringLiteral("Gen-3-16"))
                    .contains(QStringLiteral("Unto the woman he said")));
        if (bibleDamaged) {
            // The dictionary is sound in this case, so the lookup succeeds and adds no message.
            QCOMPARE(LookUp(window, web, QStringLiteral("grace")),
                     QStringLiteral("Grace from easton"));
            QCOMPARE(window.errors.shown.size(), boxesBefore);
        } else {
            // The lookup itself brings up the error: the Lookup page is left empty and exactly one
            // message is added.
            QCOMPARE(LookUp(window, web, QStringLiteral("grace")), QString());
            QCOMPARE(window.errors.shown.size(), boxesBefore + 1);
            QCOMPARE(window.errors.shown.last(), expected);
        }
        const qsizetype boxesAfterLookups = window.errors.shown.size();

        // The word stands in Genesis 1:6 and Psalm 19:1, hence two results with the psalm at index
        // 1. The search lists them without moving the reader, so the page still begins with
        // Genesis 1:1.
        window.Search()->SearchTextBox()->setEditText(QStringLiteral("firmament"));
        QTest::mouseClick(window.Search()->SearchButton(), Qt::LeftButton);
        QCOMPARE(window.Frame().windowTitle(), QStringLiteral("Versora [2 Search Results]"));
        QCOMPARE(window.Navigation()->Tree()->topLevelItem(1)->text(0), QStringLiteral("Ps 19:1"));
        QVERIFY(window.ShownText(web).startsWith(QStringLiteral("Gen 1:1")));

        window.MenuAction(QStringLiteral(" >>> "))->trigger();
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 2, 1}));
        QVERIFY(window.ShownText(web).startsWith(QStringLiteral("Gen 2:1")));
        // Changing the chapter from the sound page must not make the damaged module speak again.
        QCOMPARE(window.errors.shown.size(), boxesAfterLookups);

        if (bibleDamaged) {
            // Back to the damaged page: it says so again and shows nothing;
            // the sound page then shows the chapter the reader stands at.
            window.Translations()->setCurrentIndex(0);
            // More than before, not exactly one more: the damaged page may report each time it is
            // asked for its chapter.
            QVERIFY(window.errors.shown.size() > boxesAfterLookups);
            QCOMPARE(window.errors.shown.last(), expected);
            window.Translations()->setCurrentIndex(web);
            QVERIFY(window.ShownText(web).startsWith(QStringLiteral("Gen 2:1")));
        }
        window.Close();
    }

    // A sound module of another kind under a built-in code is not offered
    // under that code: the start says what it is, once, and the rest works.
    void aModuleOfAnotherKindIsToldOnceAndNotOffered()
    {
        FixtureModules modules;
        WriteSoundModules(modules);
        modules.WriteDictionary(QStringLiteral("KJV"), {{"grace", "favour"}});
        // Writes a Bible over the sound Easton dictionary, which leaves Smith as the one
        // dictionary.
        modules.WriteShortBible(QStringLiteral("Easton"), 40);
        modules.WriteDictionary(QStringLiteral("Smith"), {{"Grace", "from smith"}});
        QTemporaryDir config;
        ReaderWindow window(config.path());

        // A module of the wrong kind gets no tab, whereas a damaged Bible keeps one.
        QCOMPARE(window.Translations()->count(), 1);
        QCOMPARE(window.Translations()->tabText(0), QStringLiteral("WEB"));
        QCOMPARE(window.Session().Modules().dictionaries.Codes(), QStringList{"Smith"});
        const QString told = ApplicationTitle.toString() + u'|';
        // The whole list is compared, so the order counts as well: the KJV is reported before
        // Easton, and each of them once.
        QCOMPARE(window.errors.shown,
                 (QStringList{told + QStringLiteral("'%1' is a dictionary module, not a Bible "
                                                    "translation.")
                                         .arg(modules.Path(QStringLiteral("KJV"))),
                              told + QStringLiteral("'%1' is a Bible translation, not a "
                                                    "dictionary module.")
                                         .arg(modules.Path(QStringLiteral("Easton")))}));
        QVERIFY(window.ShownText(0).startsWith(QStringLiteral("Gen 1:1")));
        // With Easton not offered, the word is found in Smith.
        QCOMPARE(LookUp(window, 0, QStringLiteral("grace")), QStringLiteral("Grace from smith"));
        window.MenuAction(QStringLiteral(" >>> "))->trigger();
        QVERIFY(window.ShownText(0).startsWith(QStringLiteral("Gen 2:1")));
        // Still the two messages from the start: neither the lookup nor the change of chapter
        // added one.
        QCOMPARE(window.errors.shown.size(), 2);
        window.Close();
    }
};

QTEST_MAIN(DamagedModulesTest)
#include "damagedmodules_test.moc"
