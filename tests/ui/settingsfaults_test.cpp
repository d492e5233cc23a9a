/*
 * Runs the reader window against settings files that are damaged, unreadable or cannot be written,
 * and checks both what the window shows and what is left on disk. Each test builds its own modules
 * and a temporary config folder, puts the fault in place, starts a ReaderWindow on that folder and
 * closes it, then looks at window.errors.shown and at the file. The start cases come from one
 * table, while the write faults are made by two scoped guards that change process or folder state
 * and put it back on leaving. The fault has to be in place before the step it is meant for: before
 * the window is built for reading, around Close for writing.
 */
#include "readerwindow.h"

#include "core/session/savedreading.h"
#include "core/modules/modulepassword.h"
#include "support/fixturemodules.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// The settings file under faults, as the whole program meets them: the
// window starts with the defaults or with what can be read, closes without
// harm, and a write that fails leaves the previous file whole.

namespace {

// Both paths are relative; the tests join them to a fresh temporary config folder, so no run meets
// the settings of another.
const QString SettingsFolder = QStringLiteral("Versora");
const QString SettingsPath = QStringLiteral("Versora/Versora.ini");
const QRect DefaultPlace(50, 50, 640, 480);
// A verse code is book * 1000000 + chapter * 1000 + verse, so 19023001 is book 19, chapter 23,
// verse 1.
constexpr quint32 PsalmTwentyThree = 19023001;
constexpr quint32 GenesisOne = 1001001;
constexpr quint32 JohnThreeSixteen = 43003016;

// A file that cannot be opened gives the same empty result as an empty one. Callers that need real
// content must check for it, as the failed write test does before it compares.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks in here return from this helper alone: a failure marks the test as failed, but the
// caller runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Makes the parent folder, since a fresh config folder has no Versora folder yet. When the
    // path is the Versora name itself, the parent is the config folder, and the name stays free
    // for a plain file.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A settings file as a user may leave it, in place under a config folder.
std::function<void(const QTemporaryDir&)> SettingsFileOf(QByteArray bytes)
{
    // The bytes are captured by value because the returned function is kept in the static table
    // and called long after the parameter is gone.
    return
        [bytes](const QTemporaryDir& config) { WriteBytes(config.filePath(SettingsPath), bytes); };
}

QString DefaultSearch(int index)
{
    return SettingKeys::RecentSearches.at(size_t(index)).fallback.toString();
}

// One row of the start test: prepare sets up the config folder before the window exists, and the
// other members say what the window must then show, tell and leave on disk.
struct StartCase {
    const char* name;
    std::function<void(const QTemporaryDir&)> prepare;
    quint32 reference;   // the chapter the window starts at
    QString firstSearch; // entry 0 of the recent searches
    QRect place;         // an invalid one: wherever a saved placement puts it
    // What must be byte for byte as before after the window has closed
    // (relative to the config folder); empty when the program may rewrite it.
    QString untouched;
    // How the one message of the run begins, before the settings file's
    // path; nullptr when the run shows none.
    const char* told;
    bool needsNonRoot = false;
};

const char* const CannotRead = "The settings cannot be read from '";
const char* const CannotSave = "The settings cannot be saved to '";

// Differs from the defaults in chapter, search and window place, so a window that did read it
// could not pass for one that started with the defaults.
const QByteArray SavedBefore = "[Misc]\nWindowPos=0 1 -1 -1 -1 -1 10 10 800 600\nkey=19023001\n"
                               "[Search]\n0=grace\n[Font]\nfontface=Arial\n";

// The rows copy the strings and the rectangle defined above, which therefore must stay above the
// table. In the readable cases the damage is kept to one value: the 100 KB search is cut to 4095
// characters and the key after it still counts, and the bytes E9 and FF become one replacement
// character each. Of duplicates the first wins, so key is 19023001 and not 2001001 or 3001001, and
// the search is grace and not mercy. The placement 10 10 800 600 gives a frame whose last pixel is
// 799, 599, since right and bottom are exclusive.
const StartCase StartCases[] = {
    {"a file stands where the folder belongs",
     [](const QTemporaryDir& config) { WriteBytes(config.filePath(SettingsFolder), SavedBefore); },
     GenesisOne, DefaultSearch(0), DefaultPlace, SettingsFolder, CannotSave},
    {"a file the user may not read",
     [](const QTemporaryDir& config) {
         WriteBytes(config.filePath(SettingsPath), SavedBefore);
         // Has to follow the write, which could not open the file without permissions. The
         // temporary folder can still be removed, because deleting a file needs rights on its
         // folder and not on the file.
         QVERIFY(QFile::setPermissions(config.filePath(SettingsPath), QFileDevice::Permissions()));
     },
     GenesisOne, DefaultSearch(0), DefaultPlace, SettingsPath, CannotRead, true},
    {"a folder in place of the file",
     [](const QTemporaryDir& config) { QDir().mkpath(config.filePath(SettingsPath)); },
     GenesisOne,
     DefaultSearch(0),
     DefaultPlace,
     {},
     CannotRead},
    {"a value of 100 KB",
     SettingsFileOf("[Search]\n0=" + QByteArray(100 * 1024, 'x') +
                    "\n1=grace\n[Misc]\nkey=19023001\n"),
     PsalmTwentyThree,
     QString(4095, u'x'),
     DefaultPlace,
     {},
     nullptr},
    {"bytes that are not UTF-8",
     SettingsFileOf("[Search]\n0=caf\xe9\xff\n[Misc]\nkey=19023001\n"),
     PsalmTwentyThree,
     QStringLiteral("caf\uFFFD\uFFFD"),
     DefaultPlace,
     {},
     nullptr},
    {"duplicate sections and keys",
     SettingsFileOf("[Misc]\nkey=19023001\nkey=2001001\n[Search]\n0=grace\n[Misc]\nkey=3001001\n"
                    "[Search]\n0=mercy\n"),
     PsalmTwentyThree,
     QStringLiteral("grace"),
     DefaultPlace,
     {},
     nullptr},
    {"CRLF line ends",
     SettingsFileOf("[Misc]\r\nWindowPos=0 1 -1 -1 -1 -1 10 10 800 600\r\nkey=19023001\r\n"
                    "[Search]\r\n0=grace\r\n"),
     PsalmTwentyThree,
     QStringLiteral("grace"),
     QRect(QPoint(10, 10), QPoint(799, 599)),
     {},
     nullptr},
};

// Makes every write of this process fail as on a full disk (after `bytes`
// bytes) while it lives.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered: by default SIGXFSZ ends the process,
    // whereas ignored it lets the write return the error EFBIG. The hard limit keeps its old
    // value, since an unprivileged process could not raise it again and the destructor would fail
    // to restore the soft one.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so that no write can meet the small limit with the default
        // signal action in force.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps after another guard
    // had set its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// Takes write access to a folder away while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path)
        : m_path(std::move(path)), m_previous(QFile::permissions(m_path))
    {
        // Read and execute rights still let the program enter the folder and open its files, but
        // nothing in it can be created, renamed or deleted.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // Without the old rights the temporary folder could not delete its contents at the end of the
    // test.
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, m_previous); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    // Must stay declared before m_previous, whose initialiser reads the permissions through it.
    QString m_path;
    QFileDevice::Permissions m_previous;
};

} // namespace

class SettingsFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows carry just an index into StartCases, and the test function looks the case up there.
    void startsWithWhatCanBeReadAndClosesWithoutHarm_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(StartCases)); ++i)
            QTest::newRow(StartCases[i].name) << i;
    }

    void startsWithWhatCanBeReadAndClosesWithoutHarm()
    {
        QFETCH(int, index);
        const StartCase& start = StartCases[index];
        // Permission bits do not stop root, so the case that relies on them would read the file
        // and fail.
        if (start.needsNonRoot && geteuid() == 0)
            QSKIP("root reads every file");
        FixtureModules modules;
        // The modules and the config folder are declared before the window's scope and so outlive
        // the window that uses them.
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        start.prepare(config);
        // An empty member has to stay empty here, because joining it would give the config
        // folder's own path and the tests on untouched below would take the wrong branch.
        const QString untouched =
            start.untouched.isEmpty() ? QString() : config.filePath(start.untouched);
        // Taken after prepare and before the window starts, so that a change made on starting is
        // caught as well as one made on closing.
        const QByteArray bytesBefore = untouched.isEmpty() ? QByteArray() : ReadBytes(untouched);
        {
            // The scope ends the window's life before the files are looked at, so anything written
            // on destruction is included.
            ReaderWindow window(config.path());
            QCOMPARE(EncodeVerseCode(window.Session().CurrentReference()), start.reference);
            QVERIFY(
                window.ShownText().startsWith(ReferenceLabel(DecodeVerseCode(start.reference))));
            QCOMPARE(window.Session().RecentSearches().value(0), start.firstSearch);
            if (start.place.isValid())
                QCOMPARE(window.Frame().geometry(), start.place);
            // Moves away from the start verse, so that a file saved on closing can be told from
            // the one that was read.
            window.Session().MakeVerseActive(JohnThreeSixteen);
            window.Close();
            if (start.told) {
                // The count covers starting and closing together: a file that could not be read
                // must not lead to a second message about saving.
                QCOMPARE(window.errors.shown.size(), 1);
                // A shown message is the title, a bar and the text. What follows the path, the
                // system's reason, is left open here.
                const QString begins = QStringLiteral("Versora|") + QLatin1String(start.told)
                                       + config.filePath(SettingsPath) + QStringLiteral("': ");
                QVERIFY2(window.errors.shown[0].startsWith(begins), qPrintable(window.errors.shown[0]));
            } else {
                QCOMPARE(window.errors.shown, QStringList());
            }
        }
        // With a folder in place of the file neither branch applies: the case names nothing as
        // untouched, and the path is not a file.
        if (!untouched.isEmpty()) {
            QCOMPARE(ReadBytes(untouched), bytesBefore);
        } else if (QFileInfo(config.filePath(SettingsPath)).isFile()) {
            // What was read is saved again, with the chapter the reader left at.
            const Settings saved(config.filePath(SettingsPath));
            // The third part of the key is the fallback, so a missing entry would read as 0 and
            // fail the comparison.
            QCOMPARE(saved.ReadNumber({u"Misc", u"key", u"0"}), qint32(JohnThreeSixteen));
            QCOMPARE(saved.ReadText({u"Search", u"0", {}}), start.firstSearch);
        }
    }

    void aWriteThatFailsOnCloseLeavesThePreviousFileWholeAndIsToldOnce_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("why");
        QTest::newRow("the folder made read-only") << true << QStringLiteral("permission denied");
        // This is the system's text for EFBIG, the error a write gets beyond the size limit.
        QTest::newRow("a full disk after 256 bytes") << false << QStringLiteral("File too large");
    }

    // Three windows share one config folder: the first leaves a good file, the second fails to
    // replace it, and the third shows that the good file still works.
    void aWriteThatFailsOnCloseLeavesThePreviousFileWholeAndIsToldOnce()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, why);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into every folder");
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        {
            ReaderWindow first(config.path());
            first.Session().MakeVerseActive(PsalmTwentyThree);
            first.Close();
        }
        const QString path = config.filePath(SettingsPath);
        const QByteArray saved = ReadBytes(path);
        // Guards the comparison at the end, which would also pass if both reads had given nothing.
        QVERIFY(saved.contains("key=19023001"));
        {
            // Starts while the folder can still be written, so that the single message counted
            // below can come from closing.
            ReaderWindow second(config.path());
            second.Session().MakeVerseActive(JohnThreeSixteen);
            // Gives the second window a new search to save besides the new verse, so its settings
            // differ from the saved file in more than one entry.
            QVERIFY(second.Session().Search(QStringLiteral("a search of this session"), {}));
            if (readOnlyFolder) {
                // The guard lives just for the Close call, and the folder is writable again before
                // its contents are checked.
                ReadOnlyFolder folder(config.filePath(SettingsFolder));
                second.Close();
            } else {
                // The limit holds for the whole process, so its scope is kept to Close; a test log
                // written to a file would be cut by it too.
                FileSizeLimit limit(256);
                second.Close();
            }
            QCOMPARE(second.errors.shown.size(), 1);
            const QString& told = second.errors.shown[0];
            QVERIFY2(told.startsWith(QStringLiteral("Versora|") + QLatin1String(CannotSave) + path
                                     + QStringLiteral("': ")),
                     qPrintable(told));
            QVERIFY2(told.contains(why), qPrintable(told));
        }
        QCOMPARE(ReadBytes(path), saved);
        // Hidden files are listed as well, so a temporary file left behind by the failed save
        // would show up here.
        QCOMPARE(QDir(config.filePath(SettingsFolder)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Versora.ini")});
        // Psalm 23 and not John 3:16 proves that nothing of the second window's state reached the
        // file.
        ReaderWindow third(config.path());
        QCOMPARE(EncodeVerseCode(third.Session().CurrentReference()), PsalmTwentyThree);
    }

    void anUnreadableFileIsToldOnceAndNotTakenForAMissingPassword_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in place of the file") << true;
        QTest::newRow("a file the user may not read") << false;
    }

    // The module password kept only in a settings file that cannot be read:
    // the user hears once that the settings cannot be read, and the modules'
    // refusals that follow (with what the refused page reports after them) do
    // not claim that no password is set.
    void anUnreadableFileIsToldOnceAndNotTakenForAMissingPassword()
    {
        QFETCH(bool, folder);
        if (!folder && geteuid() == 0)
            QSKIP("root reads every file");
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        // Done before the window starts, so that the environment cannot supply the password and
        // the settings file is the one place left to look.
        qunsetenv(ModulePasswordVariable);
        QTemporaryDir config;
        const QString path = config.filePath(SettingsPath);
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            // The file does hold the right password, which makes a message that none is set
            // plainly false in this case.
            WriteBytes(path, "[Modules]\nPassword=" + FixtureModules::Password().toUtf8() + '\n');
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        }
        QStringList shown;
        {
            ReaderWindow window(config.path());
            window.Close();
            // Copied out because the list belongs to the window, which is gone after this scope.
            shown = window.errors.shown;
        }
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown[0].startsWith(QStringLiteral("Versora|") + QLatin1String(CannotRead) + path
                                     + QStringLiteral("': ")),
                 qPrintable(shown[0]));
        const QString refused = QStringLiteral("Not a valid password. The module password cannot "
                                               "be known, since the settings file '%1' that may "
                                               "hold it cannot be read.")
                                    .arg(path);
        const QStringList refusals = shown.filter(QStringLiteral("Not a valid password."));
        // Without this the loop below would pass on an empty list.
        QVERIFY(!refusals.isEmpty());
        for (const QString& refusal : refusals)
            QVERIFY2(refusal.endsWith(refused), qPrintable(refusal));
        // The refusals also say that the file cannot be read, but in other words, so this filter
        // counts the settings message alone.
        QCOMPARE(shown.filter(QLatin1String(CannotRead)).size(), 1);
        QCOMPARE(shown.filter(QStringLiteral("No module password is set")), QStringList());
        // The password itself must not appear in a message.
        QCOMPARE(shown.filter(FixtureModules::Password()), QStringList());
        // The size comes from the file's metadata and needs no right to read it, so it can show
        // that the file was not emptied.
        QVERIFY(folder ? QFileInfo(path).isDir() : QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(SettingsFaultsTest)
#include "settingsfaults_test.moc"
