#pragma once

#include "ui/window/mainwindow.h"
#include "core/settings/settings.h"
#include "ui/window/readerprogram.h"
#include "ui/window/readerpane.h"
#include "ui/window/pagesheet.h"
#include "core/style/stylesheet.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/navigationpane.h"
#include "core/chapter/biblemodulereader.h"
#include "ui/pages/biblepage.h"
#include "core/library/modulecatalogue.h"
#include "ui/pages/searchpage.h"
#include "core/session/readingsession.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "textformat.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

// Whether the navigation pane shows a list of that kind (BookTreeList,
// HistoryList, SearchHitsList, ...).
template <typename List>
[[nodiscard]] bool Shows(const ReadingSession& session)
{
    return dynamic_cast<const List*>(&session.ShownList()) != nullptr;
}

// The settings file of the window a test starts on `config`.
[[nodiscard]] inline QString SettingsFileIn(const QTemporaryDir& config)
{
    return config.filePath(QStringLiteral("Versora/Versora.ini"));
}

// Writes one key of that file as the file spells it, as a user or another
// process may: before the window starts, or while it runs.
inline void WriteSetting(const QTemporaryDir& config, const QString& section, const QString& key,
                         const QString& value)
{
    QDir().mkpath(config.filePath(QStringLiteral("Versora")));
    Settings settings(SettingsFileIn(config));
    settings.WriteText({section, key, {}}, value);
}

// A point inside the character at a position of the control.
[[nodiscard]] inline QPoint PointAt(const RichTextView& control, qint32 position)
{
    QTextCursor cursor(control.document());
    cursor.setPosition(position);
    return control.cursorRect(cursor).center() + QPoint(2, 0);
}

// The whole reader window as the program starts it, on the fixture modules
// a test has written and with settings in a folder of its own. Every
// process-wide item starts afresh, so test functions do not see each
// other's state; the study file lives in the settings folder's "data", so a
// window started again on that folder finds what the last one saved. Without `importerPath` a first start without
// translations cannot run the importer.
class ReaderWindow {
public:
    explicit ReaderWindow(const QString& configFolder, const QString& importerPath = {})
    {
        qputenv("XDG_CONFIG_HOME", configFolder.toUtf8());
        qputenv("XDG_DATA_HOME", (configFolder + QStringLiteral("/data")).toUtf8());
        m_program = std::make_unique<ReaderProgram>(importerPath);
    }

    [[nodiscard]] MainWindow& Frame() const { return m_program->Frame(); }
    [[nodiscard]] ReadingSession& Session() const { return m_program->Session(); }
    [[nodiscard]] PageSheet* Translations() const { return Frame().UpperView()->Sheet(); }
    [[nodiscard]] PageSheet* Bottom() const { return Frame().LowerView()->Sheet(); }
    [[nodiscard]] BiblePage* Page(int index = 0) const { return Translations()->BibleAt(index); }
    [[nodiscard]] SearchPage* Search() const { return Bottom()->Search(); }
    [[nodiscard]] LookupPage* Lookup() const { return Bottom()->Lookup(); }
    [[nodiscard]] NavigationPane* Navigation() const { return Frame().Navigation(); }
    // The style sheet as the settings hold it, light and at the font size.
    [[nodiscard]] const StyleSheet& SavedStyle() const { return Session().Look().Saved(); }
    // The visible page's text, position for position.
    [[nodiscard]] QString ShownText(int page = 0) const { return Page(page)->TextView()->Text(); }

    // The menu command with this text; nullptr when there is none.
    [[nodiscard]] QAction* MenuAction(const QString& text) const
    {
        for (QAction* action : Frame().findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Double-clicks the first occurrence of `word` in a Bible page; false
    // when the page does not show it.
    bool DoubleClickWord(const QString& word, int page = 0) const
    {
        const RichTextView& control = *Page(page)->TextView();
        const qint32 at = FindInText(control, word);
        if (at <= 0)
            return false;
        Page(page)->OnWordDoubleClick(PointAt(control, at + 1));
        return true;
    }

    // Double-clicks the first occurrence of `word` in the Lookup page; false
    // when the page does not show it.
    bool DoubleClickLookupWord(const QString& word) const
    {
        const RichTextView& control = *Lookup()->Text();
        const qint32 at = FindInText(control, word);
        if (at < 0)
            return false;
        Lookup()->OnWordDoubleClick(PointAt(control, at + 1));
        return true;
    }

    // Closes the window as the user does, which saves the settings.
    void Close() { Frame().close(); }

    CapturingSink errors;

private:
    std::unique_ptr<ReaderProgram> m_program;
};

// The window shown and active, as keys reach only an active window.
inline bool ShowActive(const ReaderWindow& window)
{
    window.Frame().show();
    window.Frame().activateWindow();
    return QTest::qWaitForWindowActive(&window.Frame());
}

// The files a window test starts on: the KJV fixture Bible, with `verses`
// planted in it, and a settings folder of the test's own.
struct ReaderFiles {
    explicit ReaderFiles(const FixtureVerses& verses)
    {
        modules.WriteBible(QStringLiteral("KJV"), verses);
    }

    FixtureModules modules;
    QTemporaryDir config;
};

// The start most window tests share: the reader on its own KJV and settings.
// The files come first, so that they stand before the window opens and
// outlive it.
class StartedReader : public ReaderFiles, public ReaderWindow {
public:
    explicit StartedReader(const FixtureVerses& verses = {})
        : ReaderFiles(verses), ReaderWindow(config.path())
    {
    }
};
