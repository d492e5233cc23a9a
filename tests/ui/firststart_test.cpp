/*
 * Drives the panel a reader window shows when no translation is installed, from the offered
 * modules to a built one opened in the window. Most tests make a small SWORD folder with real
 * module files and run the real importer on it; two use a shell script that lists six modules and
 * then fails. The environment and the folders are set up before the window, because the importer
 * process takes over the environment it is started with. The module list and the build results
 * arrive through the event loop, so tests wait for the choices before they touch them.
 */
#include "readerwindow.h"

#include <QApplication>

#include "ui/window/firststartpanel.h"
#include "support/fixturemodules.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTextDocument>

namespace {

// A SWORD folder of our own, made as the install test makes one: libsword
// reads SWORD_PATH, and HOME is moved so that no ~/.sword joins in.
class FakeSwordFolder {
public:
    FakeSwordFolder()
    {
        QDir().mkpath(m_folder.filePath(QStringLiteral("sword/mods.d")));
        QDir().mkpath(m_folder.filePath(QStringLiteral("home")));
        qputenv("SWORD_PATH", m_folder.filePath(QStringLiteral("sword")).toUtf8());
        qputenv("HOME", m_folder.filePath(QStringLiteral("home")).toUtf8());
    }
    ~FakeSwordFolder()
    {
        qunsetenv("SWORD_PATH");
        qputenv("HOME", m_home);
    }
    FakeSwordFolder(const FakeSwordFolder&) = delete;
    FakeSwordFolder& operator=(const FakeSwordFolder&) = delete;

    // A Bible of Genesis 1:1 and 1:2, made with SWORD's own imp2vs.
    void AddBible(const QString& name, const QString& abbreviation, const QString& description,
                  const QString& genesisOne)
    {
        // The lower-case name is used here and in DataPath below, and the two must agree: for Tiny
        // the files go to sword/modules/texts/rawtext/tiny, which the description reaches as
        // ./modules/texts/rawtext/tiny/ from SWORD_PATH.
        const QString data = m_folder.filePath(QStringLiteral("sword/modules/texts/rawtext/") + name.toLower());
        QDir().mkpath(data);
        const QString source = m_folder.filePath(name + QStringLiteral(".imp"));
        WriteFile(source, QStringLiteral("$$$Gen 1:1\n%1\n$$$Gen 1:2\nThe second verse.\n").arg(genesisOne));
        QProcess imp2vs;
        // imp2vs is looked up on PATH. If it is not there, waitForFinished returns false and the
        // check fails; a failed check leaves this helper, while the calling test runs on.
        imp2vs.start(QStringLiteral("imp2vs"), {source, QStringLiteral("-o"), data + u'/'});
        QVERIFY(imp2vs.waitForFinished());
        QCOMPARE(imp2vs.exitCode(), 0);
        // The four values go in with one arg call, so a percent sign with a digit inside a value
        // is not taken for another place marker. An empty abbreviation leaves the Abbreviation
        // line without a value.
        WriteFile(m_folder.filePath(QStringLiteral("sword/mods.d/") + name.toLower() + QStringLiteral(".conf")),
                  QStringLiteral("[%1]\nDataPath=./modules/texts/rawtext/%2/\nModDrv=RawText\n"
                                 "SourceType=OSIS\nEncoding=UTF-8\nLang=en\nVersification=KJV\n"
                                 "Abbreviation=%3\nDescription=%4\nVersion=1.0\n")
                      .arg(name, name.toLower(), abbreviation, description));
    }

private:
    static void WriteFile(const QString& path, const QString& text)
    {
        // Closing happens as the QFile goes out of scope, which puts the whole text on disk before
        // AddBible starts imp2vs on it. UTF-8 matches the Encoding given in the module
        // description.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir m_folder;
    // Read before the constructor's body runs, so this is the HOME from before it is moved.
    QByteArray m_home = qgetenv("HOME");
};

FirstStartPanel* Panel(const ReaderWindow& window)
{
    // Null when the upper view holds no panel, so a test can check that it is there.
    return window.Frame().UpperView()->findChild<FirstStartPanel*>();
}

QString AllText(const FirstStartPanel& panel)
{
    QStringList texts;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        texts << label->text();
    for (const QCheckBox* choice : panel.Choices())
        texts << choice->text();
    return texts.join(u'\n');
}

QStringList FilesIn(const QString& folder)
{
    // Hidden and system entries count as well, so a begun file left under a dotted name would also
    // make a comparison fail.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A Bible offered as KJV by its abbreviation, one offered as WEB by its name.
void AddTinyKjv(FakeSwordFolder& sword)
{
    sword.AddBible(QStringLiteral("Tiny"), QStringLiteral("KJV"), QStringLiteral("Tiny King James"),
                   QStringLiteral("In the beginning was the tiny copy."));
}

void AddTinyKjvAndWeb(FakeSwordFolder& sword)
{
    AddTinyKjv(sword);
    sword.AddBible(QStringLiteral("WEB"), {}, QStringLiteral("Small World English"),
                   QStringLiteral("In the beginning, the small one."));
}

const QString Importer = QStringLiteral(VERSORA_IMPORTER_PATH);

// An importer that offers the six modules Debian's SWORD packages give and,
// asked to build the first, reads it whole and then cannot write it, as into
// a folder it may not write to.
QString WriteFailingImporter(const QTemporaryDir& folder)
{
    // The script goes into the caller's folder, which must outlive the window that runs it. An
    // empty path is returned when the file cannot be opened.
    const QString path = folder.filePath(QStringLiteral("versora-import"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // Doubled backslashes leave the escapes to the shell's printf: \t becomes a tab between the
    // fields, and \047 an apostrophe, which could not stand inside the single quotes. A call
    // without --list as its first argument reports 10 of 10 steps, writes its message to standard
    // error and exits with 1.
    script.write("#!/bin/sh\n"
                 "if [ \"$1\" = --list ]; then\n"
                 "    printf 'module\\tKJV\\tKJV\\tKing James Version\\n'\n"
                 "    printf 'module\\tWEB\\tWEB\\tWorld English Bible\\n'\n"
                 "    printf 'module\\tStrongsGreek\\tStrongsGreek\\tStrong\\047s Greek\\n'\n"
                 "    printf 'module\\tStrongsHebrew\\tStrongsHebrew\\tStrong\\047s Hebrew\\n'\n"
                 "    printf 'module\\tSpaRV\\tRVA\\tReina-Valera 1909\\n'\n"
                 "    printf 'module\\tNave\\tNave\\tNave\\047s Topical Bible\\n'\n"
                 "    exit 0\n"
                 "fi\n"
                 "printf 'progress\\twriting\\t10\\t10\\n'\n"
                 "echo 'versora-import: the folder \"Modules\" cannot be written to' >&2\n"
                 "exit 1\n");
    // The owner's execute right lets the reader start the script. The file is closed on return,
    // before the window runs it; Linux refuses to run a file still open for writing.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The reader's first start, with no module installed, on that importer.
struct StartOnFailingImporter {
    // The order of the members matters: they are made from top to bottom, so the folders exist
    // when the window's initialiser writes the script into one and passes its path, and they are
    // destroyed in reverse, so the window goes before its folders.
    FixtureModules modules;
    QTemporaryDir config;
    QTemporaryDir importer;
    ReaderWindow window{config.path(), WriteFailingImporter(importer)};
};

// What a label shows a person: its text read as rich text where the label
// takes it so, as it stands otherwise.
QString ShownText(const QLabel& label)
{
    // QLabel settles AutoText with the same mightBeRichText test. A label in rich text may hold
    // quotes as entities; reading it through QTextDocument turns them back, so a test can compare
    // plain words.
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheSwordModulesItCanBuildEachChecked()
    {
        FakeSwordFolder sword;
        AddTinyKjvAndWeb(sword);
        // A third Bible, made like the others but not to be offered: three are installed and two
        // choices are expected below.
        sword.AddBible(QStringLiteral("Strange"), QStringLiteral("STR"), QStringLiteral("Unknown to the reader"),
                       QStringLiteral("Nothing."));
        FixtureModules modules;
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        QVERIFY(!window.Translations());
        FirstStartPanel* panel = Panel(window);
        QVERIFY(panel);
        // The list may still be empty when the constructor returns; QTRY_COMPARE keeps the event
        // loop running until the importer has answered, for up to five seconds.
        QTRY_COMPARE(panel->Choices().size(), 2);
        QStringList shown;
        for (const QCheckBox* choice : panel->Choices()) {
            QVERIFY(choice->isChecked());
            shown << choice->text();
        }
        // Each text is the description and the file to be built. The file takes the abbreviation
        // where there is one, so Tiny gives KJV.vrd, and the module's name otherwise, so WEB gives
        // WEB.vrd.
        QCOMPARE(shown, (QStringList{QStringLiteral("Tiny King James → KJV.vrd"),
                                     QStringLiteral("Small World English → WEB.vrd")}));
        QVERIFY(AllText(*panel).contains(QStringLiteral("No Bible translation is installed.")));
        QVERIFY(AllText(*panel).contains(modules.Folder().toHtmlEscaped()));
        QVERIFY(panel->BuildButton()->isVisible());
    }

    // Without a mouse: Tab goes through the choices and on to the button, as
    // the panel reads, and Space checks.
    void tabReachesEveryChoiceAndTheBuildButton()
    {
        FakeSwordFolder sword;
        AddTinyKjvAndWeb(sword);
        FixtureModules modules;
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 2);
        window.Frame().show();
        window.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        QList<QWidget*> reached;
        panel->Choices().first()->setFocus(Qt::TabFocusReason);
        // Each round records the focused widget and then presses Tab. Twenty rounds go well past
        // the three stops compared below, so the scroll area check also covers what follows the
        // button.
        for (int step = 0; step < 20; ++step) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached.value(reached.indexOf(panel->Choices().at(0)) + 1), panel->Choices().at(1));
        QCOMPARE(reached.value(reached.indexOf(panel->Choices().at(1)) + 1), panel->BuildButton());
        for (const QWidget* widget : std::as_const(reached))
            QVERIFY2(!qobject_cast<const QScrollArea*>(widget), "no stop on the panel's area");
        panel->Choices().at(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panel->Choices().at(1), Qt::Key_Space);
        QVERIFY(!panel->Choices().at(1)->isChecked());
    }

    void buildsTheCheckedModuleAndStartsOverOnGenesisOne()
    {
        FakeSwordFolder sword;
        AddTinyKjvAndWeb(sword);
        FixtureModules modules;
        // No password is configured: the importer makes one, as versora-tool
        // import does, and the reader must then open the module with it.
        qunsetenv("VERSORA_MODULE_PASSWORD");
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 2);
        panel->Choices().at(1)->setChecked(false); // WEB stays out
        QTest::mouseClick(panel->BuildButton(), Qt::LeftButton);
        QVERIFY(panel->CancelButton()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window.Translations() != nullptr, 30000);
        QCOMPARE(window.Translations()->count(), 1);
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Gen 1:1")));
        QVERIFY(window.ShownText().contains(QStringLiteral("In the beginning was the tiny copy.")));
        QCOMPARE(window.Session().CurrentReference(), (Reference{1, 1, 1}));
        QCOMPARE(FilesIn(modules.Folder()), QStringList{QStringLiteral("KJV.vrd")});
        const QString password =
            QSettings(config.filePath(QStringLiteral("Versora/Versora.ini")), QSettings::IniFormat)
                .value(QStringLiteral("Modules/Password"))
                .toString();
        QCOMPARE(password.size(), 10);
        QVERIFY(window.errors.shown.isEmpty());
    }

    void aCancelledImportLeavesNoFile()
    {
        FakeSwordFolder sword;
        AddTinyKjv(sword);
        FixtureModules modules;
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 1);
        // Cancelled at its first step, while the importer has begun its file.
        connect(panel->ProgressBars().first(), &QProgressBar::valueChanged, panel->CancelButton(),
                &QPushButton::click, Qt::SingleShotConnection);
        // The connection above has to exist before this click, as the first progress may follow at
        // once. Being single shot, it clicks Cancel once, however many values the bar takes.
        QTest::mouseClick(panel->BuildButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel->Status()->text().contains(QStringLiteral("cancelled")), 30000);
        // No wait here: the begun file must be gone by the time the status says cancelled.
        QCOMPARE(FilesIn(modules.Folder()), QStringList());
        QVERIFY(!window.Translations());
        QVERIFY(panel->BuildButton()->isEnabled());
        QVERIFY(!panel->CancelButton()->isVisible());
    }

    // The importer's own words, quotes and all, and an empty bar for the
    // module that was not built.
    void aFailedBuildSaysWhyAndEmptiesItsBar()
    {
        StartOnFailingImporter start;
        ReaderWindow& window = start.window;
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 6);
        for (QCheckBox* choice : panel->Choices().sliced(1))
            choice->setChecked(false);
        QTest::mouseClick(panel->BuildButton(), Qt::LeftButton);
        // Build being enabled again stands for the end of the run, which holds if the click has
        // disabled it before returning.
        QTRY_VERIFY_WITH_TIMEOUT(panel->BuildButton()->isEnabled(), 30000);
        QCOMPARE(ShownText(*panel->Status()),
                 QStringLiteral("versora-import: the folder \"Modules\" cannot be written to"));
        QCOMPARE(panel->ProgressBars().first()->value(), 0);
        QVERIFY(!window.Translations());
    }

    // However short the pane, each row keeps the height its check box and
    // its bar need; the panel scrolls instead.
    void theModuleRowsAreNeverSquashed()
    {
        StartOnFailingImporter start;
        ReaderWindow& window = start.window;
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 6);
        // A window so short that the pane cannot hold the whole panel.
        window.Frame().resize(640, 320);
        window.Frame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.Frame()));
        QTRY_VERIFY(panel->BuildButton()->isVisible());
        // Choices and progress bars run in parallel: the same index is the same module.
        for (qsizetype row = 0; row < panel->Choices().size(); ++row) {
            const QCheckBox* choice = panel->Choices().at(row);
            const QProgressBar* bar = panel->ProgressBars().at(row);
            QVERIFY2(choice->height() >= choice->minimumSizeHint().height(),
                     qPrintable(choice->text()));
            QVERIFY2(bar->height() >= bar->minimumSizeHint().height(), qPrintable(choice->text()));
        }
        QVERIFY(panel->BuildButton()->height() >= panel->BuildButton()->minimumSizeHint().height());
    }

    // A module already there is offered to be built again, unchecked: here
    // a dictionary saved as KJV.vrd, which leaves no translation installed.
    void aModuleThatIsThereIsOfferedUnchecked()
    {
        FakeSwordFolder sword;
        AddTinyKjvAndWeb(sword);
        FixtureModules modules;
        modules.WriteDictionary(QStringLiteral("KJV"), {{"Grace", "favour"}});
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        QVERIFY(panel);
        QTRY_COMPARE(panel->Choices().size(), 2);
        QVERIFY(!panel->Choices().at(0)->isChecked());
        QVERIFY(panel->Choices().at(1)->isChecked());
    }

    // Cancelled while WEB is built, after KJV was: the reader starts over on
    // KJV, and WEB's begun file is not kept.
    void aTranslationBuiltBeforeACancelIsOpened()
    {
        FakeSwordFolder sword;
        AddTinyKjvAndWeb(sword);
        FixtureModules modules;
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        QTRY_COMPARE(panel->Choices().size(), 2);
        connect(panel->ProgressBars().at(1), &QProgressBar::valueChanged, panel->CancelButton(),
                &QPushButton::click, Qt::SingleShotConnection);
        // Modules are built in the order of the choices. The connection above watches the second
        // bar, so Cancel is clicked at WEB's first progress, when KJV.vrd is already complete.
        QTest::mouseClick(panel->BuildButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window.Translations() != nullptr, 30000);
        QCOMPARE(window.Translations()->count(), 1);
        QCOMPARE(window.Translations()->tabText(0), QStringLiteral("KJV"));
        QVERIFY(window.ShownText().startsWith(QStringLiteral("Gen 1:1")));
        QCOMPARE(FilesIn(modules.Folder()), QStringList{QStringLiteral("KJV.vrd")});
    }

    void withoutSwordModulesItNamesTheDebianPackages()
    {
        FakeSwordFolder sword;
        FixtureModules modules;
        QTemporaryDir config;
        ReaderWindow window(config.path(), Importer);
        FirstStartPanel* panel = Panel(window);
        // No Bible was added, so the importer finds an empty mods.d and the panel has nothing to
        // offer. Once the first package name appears, the others are expected in the same text,
        // without another wait.
        QTRY_VERIFY(panel->Status()->text().contains(QStringLiteral("sword-text-kjv")));
        for (const char* package : {"sword-text-web", "sword-dict-strongs-greek", "sword-dict-strongs-hebrew"})
            QVERIFY2(panel->Status()->text().contains(QLatin1String(package)), package);
        QVERIFY(panel->Choices().isEmpty());
        QVERIFY(!panel->BuildButton()->isVisible());
    }
};

QTEST_MAIN(FirstStartTest)
#include "firststart_test.moc"
