/*
 * Keeps one note draft in step with the session's active verse. The save timer, the editor's loss
 * of focus and a change of verse all lead to FollowActiveVerse, which saves first and opens
 * another verse only if nothing is left unsaved. The editor's read-only state tells OnTextChanged
 * whether a change was typed or made by the page, so the order of steps in OpenVerse matters.
 */
#include "ui/pages/notespage.h"

#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"
#include "ui/controls/textdocumentfill.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

NotesPage::NotesPage(ReadingSession& session, StudyStore* store, const QString& unavailable,
                     QWidget* parent)
    : SheetPage(parent), m_session(session), m_heading(new QLabel(this)),
      m_problem(new QLabel(this)), m_editor(new QPlainTextEdit(this)), m_saveTimer(new QTimer(this))
{
    // A store that refuses writing still gets a draft, so its notes can be read; without a store
    // there is no draft at all.
    if (store) {
        m_draft.emplace(*store);
        m_refusal = store->WriteRefusal();
    } else {
        m_refusal = unavailable;
    }
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_heading);
    layout->addWidget(m_problem);
    layout->addWidget(m_editor, 1);
    // With no store this message stays up, because OpenVerse and SaveNote return before they would
    // replace it.
    ShowProblem(m_refusal);

    // Each edit restarts the single shot: keys at 0 and 600 ms give one save at about 1600 ms.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveDelayMilliseconds);
    connect(m_saveTimer, &QTimer::timeout, this,
            [this] { GuardHandler(u"save the note", [this] { FollowActiveVerse(); }); });
    connect(m_editor, &QPlainTextEdit::textChanged, this, &NotesPage::OnTextChanged);
    m_editor->installEventFilter(this);
    connect(&m_session, &ReadingSession::activeVerseChanged, this,
            [this] { GuardHandler(u"show the verse's note", [this] { FollowActiveVerse(); }); });
    connect(&m_session.Look(), &ReadingLook::lookChanged, this,
            [this] { GuardHandler(u"show the note again", [this] { ShowInLook(); }); });
    ShowInLook();
    FollowActiveVerse();
}

// A note held back by a failed save is shown until it is saved, and only
// then does the page move on to the verse now active.
void NotesPage::FollowActiveVerse()
{
    if (!SaveNote())
        return;
    const Reference current = m_session.CurrentReference();
    // Zero stands for no verse, so a reference outside the canon empties the page.
    const quint32 code = IsCanonVerse(current) ? EncodeVerseCode(current) : 0;
    // A save by the timer ends here when the verse is unchanged, so the text and the cursor are
    // not reset under the reader.
    if (code != m_shownVerse)
        OpenVerse(code);
}

// Until the verse's note could be read the editor takes no keys: a text typed
// then would replace a note never seen.
void NotesPage::OpenVerse(quint32 code)
{
    m_heading->setText(code ? ReferenceLabel(DecodeVerseCode(code)) : QString());
    // Must come before clear(), whose textChanged would otherwise write an empty text into the
    // draft of the verse being left.
    m_editor->setReadOnly(true);
    m_editor->clear();
    // Stays zero until the note has been read, so after a failed Open the next call for the same
    // verse tries again.
    m_shownVerse = 0;
    if (!m_draft || code == 0)
        return;
    try {
        m_draft->Open(code);
    } catch (const StudyError& error) {
        ShowProblem(error.Message());
        return;
    }
    m_shownVerse = code;
    // Filled while still read-only, so loading a note does not count as an edit.
    m_editor->setPlainText(m_draft->Text());
    m_editor->setReadOnly(!m_refusal.isEmpty());
    ShowProblem(m_refusal);
}

void NotesPage::OnTextChanged()
{
    if (!m_draft || m_editor->isReadOnly())
        return;
    m_draft->Edit(m_editor->toPlainText());
    if (!m_draft->IsSaved())
        m_saveTimer->start();
}

// The message box of a failure takes the focus from the editor, and its
// event loop runs the timer: neither may start another save meanwhile.
bool NotesPage::SaveNote()
{
    m_saveTimer->stop();
    // Answering true here would let FollowActiveVerse open another verse over the text whose save
    // is still under way.
    if (m_saving)
        return false;
    if (!m_draft || m_draft->IsSaved())
        return true;
    // Puts m_saving back on each way out, the failure's return included, but only after the
    // message box has closed.
    const QScopedValueRollback saving(m_saving, true);
    bool notedChanged = false;
    try {
        notedChanged = m_draft->Save();
    } catch (const StudyError& error) {
        ShowProblem(QStringLiteral("Not saved: %1 The note stays here until it can be saved.")
                        .arg(error.Message()));
        // Said once: the timer would otherwise repeat it at every pause.
        if (std::exchange(m_failure, error.Message()) != error.Message())
            ReportMessage(error.Message());
        return false;
    }
    m_failure.clear();
    // A later failure at close is then announced again.
    m_toldAtClose = false;
    ShowProblem(m_refusal);
    // The session hears of it only when Save reports a change; a note emptied of its text passes
    // false.
    if (notedChanged)
        m_session.SetNoted(m_draft->Verse(), !m_draft->Text().isEmpty());
    return true;
}

bool NotesPage::SaveBeforeClose()
{
    // A first close with a failing save gives false and a message; a second, still failing, gives
    // true and lets the window go.
    if (SaveNote() || m_toldAtClose)
        return true;
    m_toldAtClose = true;
    MakeActivePage();
    ReportMessage(QStringLiteral("The note of %1 could not be saved. It is still in the Notes "
                                 "page, to be copied; closing the window again leaves it unsaved.")
                      .arg(ReferenceLabel(DecodeVerseCode(m_draft->Verse()))));
    return false;
}

bool NotesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        GuardHandler(u"save the note", [this] { FollowActiveVerse(); });
    // The event is only observed, so the editor still handles its own loss of focus.
    return SheetPage::eventFilter(watched, event);
}

void NotesPage::ShowProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

// The note is read in the size and colours of the chapter above it.
void NotesPage::ShowInLook()
{
    const StyleSheet& look = m_session.Look().Shown();
    QPalette colours = m_editor->palette();
    colours.setColor(QPalette::Base, ToQColor(look.background));
    // When the look names no normal colour, the text keeps the colour already in the editor's
    // palette.
    if (!look.normal.isEmpty())
        colours.setColor(QPalette::Text, ToQColor(ParseRtfColour(look.normal)));
    m_editor->setPalette(colours);
    QFont font(look.fontface);
    // The size counts half points: 25 becomes 12.5 points, which a whole-number division would cut
    // to 12.
    font.setPointSizeF(look.size / 2.0);
    m_editor->setFont(font);
}
