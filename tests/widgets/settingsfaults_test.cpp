/*
 * Starts reader windows on settings files that are unreadable, odd or impossible to write, and
 * compares what the window took from them and what is on disk after it closes. The rows of
 * StartCases each prepare a config folder and name the expected start; one test runs through them.
 * A second test uses two guard objects that make writing fail just while a window closes, and then
 * starts a further window on the file that is left.
 */
#include "readerwindow.h"

#include "app/versoradoc.h"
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

// Both paths are relative to the config folder of the test.
const QString SettingsFolder = QStringLiteral("Versora");
const QString SettingsPath = QStringLiteral("Versora/Versora.ini");
const QRect DefaultPlace(50, 50, 640, 480);
// Book, chapter and verse in decimal: 19, 023, 001.
constexpr quint32 PsalmTwentyThree = 19023001;
constexpr quint32 GenesisOne = 1001001;
constexpr quint32 JohnThreeSixteen = 43003016;

QByteArray ReadBytes(const QString& path)
{
    // Missing and unreadable files both give empty bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // The folder is made first, since opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A settings file as a user may leave it, in place under a config folder.
std::function<void(const QTemporaryDir&)> SettingsFileOf(QByteArray bytes)
{
    return
        [bytes](const QTemporaryDir& config) { WriteBytes(config.filePath(SettingsPath), bytes); };
}

QString DefaultSearch(int index)
{
    return DefaultSearches.at(size_t(index)).toString();
}

struct StartCase {
    const char* name;
    // Runs before the window is made, as the settings have to be in place when it starts.
    std::function<void(const QTemporaryDir&)> prepare;
    quint32 reference;   // the chapter the window starts at
    QString firstSearch; // entry 0 of the recent searches
    QRect place;         // an invalid one: wherever a saved placement puts it
    // What must be byte for byte as before after the window has closed
    // (relative to the config folder); empty when the program may rewrite it.
    QString untouched;
    bool needsNonRoot = false;
};

// Settings that differ from the defaults in chapter, search and place, so a window that shows the
// defaults cannot have read them. The last four numbers of WindowPos are left, top, right and
// bottom with the last two exclusive: 800 and 600 become the corner 799, 599 of a QRect.
const QByteArray SavedBefore = "[Misc]\nWindowPos=0 1 -1 -1 -1 -1 10 10 800 600\nkey=19023001\n"
                               "[Search]\n0=grace\n[Font]\nfontface=Arial\n";

// Must stand below the constants it copies, because objects at this level are initialised in the
// order they are defined. The rows also fix how odd content is read: 102400 letters come back as
// 4095, each of the two invalid bytes turns into one replacement character, and of repeated keys
// and sections the first wins, so key is 19023001 and not 2001001 or 3001001.
const StartCase StartCases[] = {
    {"a file stands where the folder belongs",
     [](const QTemporaryDir& config) { WriteBytes(config.filePath(SettingsFolder), SavedBefore); },
     GenesisOne, DefaultSearch(0), DefaultPlace, SettingsFolder},
    {"a file the user may not read",
     [](const QTemporaryDir& config) {
         WriteBytes(config.filePath(SettingsPath), SavedBefore);
         // An empty set of permissions takes all access away. Root is not bound by it, hence the
         // flag at the end of this row.
         QVERIFY(QFile::setPermissions(config.filePath(SettingsPath), QFileDevice::Permissions()));
     },
     GenesisOne, DefaultSearch(0), DefaultPlace, SettingsPath, true},
    {"a folder in place of the file",
     [](const QTemporaryDir& config) { QDir().mkpath(config.filePath(SettingsPath)); },
     GenesisOne,
     DefaultSearch(0),
     DefaultPlace,
     {}},
    {"a value of 100 KB",
     SettingsFileOf("[Search]\n0=" + QByteArray(100 * 1024, 'x') +
                    "\n1=grace\n[Misc]\nkey=19023001\n"),
     PsalmTwentyThree,
     QString(4095, u'x'),
     DefaultPlace,
     {}},
    {"bytes that are not UTF-8",
     SettingsFileOf("[Search]\n0=caf\xe9\xff\n[Misc]\nkey=19023001\n"),
     PsalmTwentyThree,
     QStringLiteral("caf\uFFFD\uFFFD"),
     DefaultPlace,
     {}},
    {"duplicate sections and keys",
     SettingsFileOf("[Misc]\nkey=19023001\nkey=2001001\n[Search]\n0=grace\n[Misc]\nkey=3001001\n"
                    "[Search]\n0=mercy\n"),
     PsalmTwentyThree,
     QStringLiteral("grace"),
     DefaultPlace,
     {}},
    {"CRLF line ends",
     SettingsFileOf("[Misc]\r\nWindowPos=0 1 -1 -1 -1 -1 10 10 800 600\r\nkey=19023001\r\n"
                    "[Search]\r\n0=grace\r\n"),
     PsalmTwentyThree,
     QStringLiteral("grace"),
     QRect(QPoint(10, 10), QPoint(799, 599)),
     {}},
};

// Makes every write of this process fail as on a full disk (after `bytes`
// bytes) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // lets the write return an error that the program can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. Lowering the hard one could not be undone without
        // privileges, and the destructor has to undo it.
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the default action of the signal is not in force while
        // writes are still limited.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would put the old limit back a second time, at the wrong moment.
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
        // Reading and entering stay allowed, so the existing file can still be opened, but no file
        // can be created, renamed or removed in the folder.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, m_previous); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    // Must stay above m_previous: members are initialised in this order, and the permissions are
    // read through m_path.
    QString m_path;
    QFileDevice::Permissions m_previous;
};

} // namespace

class SettingsFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithWhatCanBeReadAndClosesWithoutHarm_data()
    {
        // Only the index travels through the test data; the row itself is looked up in StartCases.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(StartCases)); ++i)
            QTest::newRow(StartCases[i].name) << i;
    }

    void startsWithWhatCanBeReadAndClosesWithoutHarm()
    {
        QFETCH(int, index);
        const StartCase& start = StartCases[index];
        if (start.needsNonRoot && geteuid() == 0)
            QSKIP("root reads every file");
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        start.prepare(config);
        const QString untouched =
            start.untouched.isEmpty() ? QString() : config.filePath(start.untouched);
        // Read after the preparation and before the window starts, so that anything the window
        // does to the file shows.
        const QByteArray bytesBefore = untouched.isEmpty() ? QByteArray() : ReadBytes(untouched);
        {
            ReaderWindow window(config.path());
            QCOMPARE(EncodeVerseCode(SharedState().currentReference), start.reference);
            QVERIFY(
                window.ShownText().startsWith(ReferenceLabel(DecodeVerseCode(start.reference))));
            QCOMPARE(SharedState().recentSearches.value(0), start.firstSearch);
            // A row with an invalid rectangle leaves the place unchecked.
            if (start.place.isValid())
                QCOMPARE(window.Frame().geometry(), start.place);
            QVERIFY(window.errors.shown.isEmpty()); // a settings fault is never a message
            // No row starts at this verse, so finding it in the file later proves that closing
            // saved it.
            SharedState().currentReference = DecodeVerseCode(JohnThreeSixteen);
            window.Close();
        }
        // Either the file must be unchanged or, if a plain file stands there, it must hold the new
        // chapter and the old search. Where a folder took the file's place neither applies, and
        // starting and closing without a message is the whole test.
        if (!untouched.isEmpty()) {
            QCOMPARE(ReadBytes(untouched), bytesBefore);
        } else if (QFileInfo(config.filePath(SettingsPath)).isFile()) {
            // What was read is saved again, with the chapter the reader left at.
            QCOMPARE(GetProfileInt(QStringLiteral("Misc"), QStringLiteral("key"), 0),
                     qint32(JohnThreeSixteen));
            QCOMPARE(GetProfileString(QStringLiteral("Search"), QStringLiteral("0"), {}),
                     start.firstSearch);
        }
    }

    void aWriteThatFailsOnCloseLeavesThePreviousFileWhole_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("the folder made read-only") << true;
        QTest::newRow("a full disk after 256 bytes") << false;
    }

    void aWriteThatFailsOnCloseLeavesThePreviousFileWhole()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into every folder");
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        {
            ReaderWindow first(config.path());
            SharedState().currentReference = DecodeVerseCode(PsalmTwentyThree);
            first.Close();
        }
        const QString path = config.filePath(SettingsPath);
        const QByteArray saved = ReadBytes(path);
        // Makes sure that a real file was saved, as two empty results would also be equal at the
        // end.
        QVERIFY(saved.contains("key=19023001"));
        {
            ReaderWindow second(config.path());
            SharedState().currentReference = DecodeVerseCode(JohnThreeSixteen);
            // Gives the second session something new to save, so a write that got through would
            // change the bytes.
            SharedState().recentSearches.prepend(QStringLiteral("a search of this session"));
            if (readOnlyFolder) {
                // Lives just for the closing: the permissions are back before the folder is
                // examined and before the temporary folder is removed.
                ReadOnlyFolder folder(config.filePath(SettingsFolder));
                second.Close();
            } else {
                // The limit holds for every file this process writes, so it too covers no more
                // than the closing.
                FileSizeLimit limit(256);
                second.Close();
            }
            QVERIFY(second.errors.shown.isEmpty());
        }
        QCOMPARE(ReadBytes(path), saved);
        // Hidden files are listed as well, so a half-written temporary file left behind would be
        // noticed.
        QCOMPARE(QDir(config.filePath(SettingsFolder)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Versora.ini")});
        ReaderWindow third(config.path());
        // The chapter of the first session, not the one the second failed to save.
        QCOMPARE(EncodeVerseCode(SharedState().currentReference), PsalmTwentyThree);
    }
};

QTEST_MAIN(SettingsFaultsTest)
#include "settingsfaults_test.moc"
