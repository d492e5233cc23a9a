// A scripted reading session on the real modules, for memory checkers: the
// program starts as the reader does, runs ROUNDS rounds of 40 chapter
// changes, 10 searches and 10 look-ups (5 rounds by default: 200, 50 and
// 50), and closes its window. After every round it prints the heap in use,
// SQLite's part of it and the peak resident size, so that growth with the
// number of actions shows. Database errors are printed and counted; the exit code is 1 when
// there was any.
//
//     XDG_CONFIG_HOME=<a copy of build/test-modules-config>
//     VERSORA_MODULE_DIR=build/test-modules build/bench/leak_session [ROUNDS]
//
// scripts/leak-session.sh runs it under valgrind and without.

#include "ui/window/pagesheet.h"
#include "ui/window/mainwindow.h"
#include "ui/window/readerapplication.h"
#include "ui/window/readerpane.h"
#include "core/errors/errorreport.h"
#include "ui/pages/navigationpane.h"
#include "ui/pages/biblepage.h"
#include "core/session/readingsession.h"
#include "ui/pages/searchpage.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>

#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <array>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class CountingSink final : public ErrorSink {
public:
    void Show(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
        ++count;
    }
    int count = 0;
};

constexpr std::array<const char*, 10> SearchTexts = {
    "shepherd", "lord my shepherd", "bread of life", "mercy", "faith hope",
    "living water", "Jerusalem", "kingdom of heaven", "grace", "light"};

// Words whose look-up ends in the dictionary catalogue, in order; Strong's
// numbers and cross references are taken from the shown chapter and made up.
constexpr std::array<const char*, 2> PlainWords = {"grace", "shepherd"};

class Session {
public:
    explicit Session(MainWindow& frame) : m_frame(frame) {}

    void Round()
    {
        for (int change = 0; change < 40; ++change)
            ChangeChapter(change);
        for (const char* text : SearchTexts) {
            Search(QString::fromUtf8(text));
            LookUp();
        }
    }

private:
    [[nodiscard]] PageSheet* Translations() const { return m_frame.UpperView()->Sheet(); }
    [[nodiscard]] BiblePage* ShownPage() const
    {
        return Translations()->BibleAt(Translations()->currentIndex());
    }

    void Trigger(const QString& text) const
    {
        for (QAction* action : m_frame.findChildren<QAction*>()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
    }

    // Mostly Next, sometimes Previous, a book from the tree, or the other
    // translation.
    void ChangeChapter(int change)
    {
        switch (change % 10) {
        case 3:
        case 7:
            Trigger(QStringLiteral(" <<< "));
            break;
        case 5: {
            Trigger(QStringLiteral("&Navigation Tree"));
            QTreeWidget* tree = m_frame.Navigation()->Tree();
            m_book = (m_book + 17) % tree->topLevelItemCount();
            tree->setCurrentItem(tree->topLevelItem(m_book));
            break;
        }
        case 9:
            Translations()->setCurrentIndex((Translations()->currentIndex() + 1)
                                            % Translations()->count());
            break;
        default:
            Trigger(QStringLiteral(" >>> "));
        }
    }

    void Search(const QString& text) const
    {
        SearchPage* page = m_frame.LowerView()->Sheet()->Search();
        page->SearchTextBox()->setEditText(text);
        page->SearchButton()->click();
    }

    // A Strong's number of the shown chapter, a plain word or a cross
    // reference, in turn, as a double click would pick them.
    void LookUp()
    {
        switch (m_lookups++ % 3) {
        case 0: {
            const RichTextView& control = *ShownPage()->TextView();
            const qsizetype at = control.Text().indexOf(u'<');
            if (at >= 0) {
                QTextCursor cursor(control.document());
                cursor.setPosition(int(at) + 2);
                ShownPage()->OnWordDoubleClick(control.cursorRect(cursor).center());
                return;
            }
            m_frame.Session().LookUp(QStringLiteral("<430>"));
            break;
        }
        case 1:
            m_frame.Session().LookUp(
                QString::fromUtf8(PlainWords.at(size_t(m_lookups) % PlainWords.size())));
            break;
        default:
            m_frame.Session().LookUp(QStringLiteral("{John-3-%1}").arg(m_lookups % 36 + 1));
        }
    }

    MainWindow& m_frame;
    int m_book = 0;
    int m_lookups = 0;
};

void PrintMemory(int round)
{
    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // SQLite's share is mostly the page caches of the modules the Bible
    // pages keep open, which fill up to their limit as new books are read.
    std::printf("after round %d (%d chapter changes): heap in use %zu KiB (SQLite %lld KiB), "
                "peak RSS %ld KiB\n",
                round, round * 40, heap.uordblks / 1024,
                static_cast<long long>(sqlite3_memory_used() / 1024), usage.ru_maxrss);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    // Not the message box: nobody is there to close it.
    CountingSink errors;
    SetErrorSink(&errors);
    Session session(*application.Window());
    PrintMemory(0);
    for (int round = 1; round <= rounds; ++round) {
        session.Round();
        PrintMemory(round);
    }
    application.Window()->close();
    QCoreApplication::processEvents();
    SetErrorSink(nullptr);
    return errors.count == 0 ? 0 : 1;
}
