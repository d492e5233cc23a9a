/*
 * Puts the highlight commands into the Study menu and carries them out on the page in front. A
 * menu action goes through GuardHandler to HighlightIn or RemoveHighlight, and both hand
 * ChangeHighlights a small function that makes the one change in the store. ChangeHighlights does
 * what they share: it checks that the study file is open, works out the target from the page's
 * selection and the active verse, reports a failure, and has the session show the marks again.
 */
#include "ui/window/highlightcommands.h"

#include "ui/pages/biblepage.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/highlighting.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"
#include "core/style/colourscheme.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

namespace {

constexpr int SwatchSize = 16;

// "&Yellow" for "yellow".
QString MenuText(HighlightColour colour)
{
    const QString name = HighlightColourName(colour);
    return u'&' + name.left(1).toUpper() + name.mid(1);
}

// The colour as the light page shows it.
QIcon Swatch(HighlightColour colour)
{
    QPixmap swatch(SwatchSize, SwatchSize);
    // Colours are numbered from 1 and the array from 0, so colour 1 takes entry 0.
    const ColourValue value = ColoursOf(ColourScheme::Light).highlights[size_t(colour) - 1];
    // Red is in the lowest byte and blue in the third: 0x00FF8040 gives red 64, green 128 and blue
    // 255.
    swatch.fill(QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
    return QIcon(swatch);
}

} // namespace

HighlightCommands::HighlightCommands(ReadingSession& session, OpenedStudy study,
                                     PageInFront pageInFront, QObject& parent)
    : QObject(&parent), m_session(session), m_study(std::move(study)),
      m_pageInFront(std::move(pageInFront))
{
}

void HighlightCommands::AddToStudyMenu(QMenu* study)
{
    QMenu* colours = study->addMenu(QStringLiteral("&Highlight"));
    for (qint32 number = 1; number <= HighlightColourCount; ++number) {
        // Dereferenced without a check, which relies on each number from 1 to HighlightColourCount
        // naming a colour.
        const HighlightColour colour = *HighlightColourNumbered(number);
        QAction* action = colours->addAction(Swatch(colour), MenuText(colour));
        // The digit keys have consecutive codes, so number 3 gives Ctrl+3.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number)));
        connect(action, &QAction::triggered, this, [this, colour] {
            GuardHandler(u"highlight the verse", [this, colour] { HighlightIn(colour); });
        });
    }
    // Ctrl+0 is the reading size's Actual Size.
    QAction* remove = study->addAction(QStringLiteral("Remo&ve Highlight"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(remove, &QAction::triggered, this, [this] {
        GuardHandler(u"remove the highlight", [this] { RemoveHighlight(); });
    });
    m_chapterCommands = {colours->menuAction(), remove};
}

void HighlightCommands::HighlightIn(HighlightColour colour)
{
    ChangeHighlights([colour](StudyStore& store, const HighlightTarget& target,
                              const QString& translation) {
        Highlight(store, target, translation, colour);
    });
}

void HighlightCommands::RemoveHighlight()
{
    ChangeHighlights(
        [](StudyStore& store, const HighlightTarget& target, const QString& translation) {
            ::RemoveHighlight(store, target, translation);
        });
}

// A read-only file refuses the change with a StudyError that says why, as
// every other failure of the file does.
void HighlightCommands::ChangeHighlights(
    const std::function<void(StudyStore&, const HighlightTarget&, const QString&)>& change)
{
    if (!m_study.store) {
        ReportMessage(QStringLiteral("Highlights cannot be changed: %1").arg(m_study.failure));
        return;
    }
    const BiblePage* page = m_pageInFront();
    if (page == nullptr)
        return;
    // With nothing selected, start and end are both the cursor's position, and the active verse is
    // passed along for that case.
    const QTextCursor selection = page->TextView()->textCursor();
    const HighlightTarget target =
        HighlightTargetOf(page->Chapter(), selection.selectionStart(), selection.selectionEnd(),
                          EncodeVerseCode(m_session.CurrentReference()));
    if (!target.words && target.verses.isEmpty())
        return;
    try {
        change(*m_study.store, target, page->Translation().code);
    } catch (const StudyError& error) {
        // Returns before the marks are shown again, since the change did not go through.
        ReportMessage(error.Message());
        return;
    }
    m_session.ShowMarksAnew();
}
