/*
 * Lets the reader label the active verse's bookmark and choose which bookmarks the navigation pane
 * lists. ChooseLabels fills the dialog from the store and, after OK, passes its changes to
 * ApplyToActiveVerse, which writes them, adjusts the list's filter and emits bookmarksChanged. The
 * View menu's commands leave the store alone: they change the session's bookmark choice, an order
 * and an optional label, through ListBookmarks.
 */
#include "ui/window/labelcommands.h"

#include "core/chapter/passagereference.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/labelchanges.h"
#include "core/study/studyerror.h"
#include "core/study/studystore.h"
#include "ui/window/labelsdialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

LabelCommands::LabelCommands(ReadingSession& session, OpenedStudy study, QWidget& dialogParent)
    : QObject(&dialogParent), m_session(session), m_study(std::move(study)),
      m_dialogParent(dialogParent)
{
}

void LabelCommands::AddToStudyMenu(QMenu* study)
{
    study->addAction(QStringLiteral("&Labels..."), this,
                     [this] { GuardHandler(u"change the labels", [this] { ChooseLabels(); }); });
}

void LabelCommands::AddToViewMenu(QMenu* view)
{
    QAction* byDate = view->addAction(QStringLiteral("Bookmarks by &Date"));
    byDate->setCheckable(true);
    connect(byDate, &QAction::toggled, this, [this](bool checked) {
        GuardHandler(u"fill the navigation pane", [this, checked] {
            // Only the order changes here; the label is taken from the present choice, as
            // FillLabelMenu's actions keep the order and change the label.
            ListBookmarks({checked ? BookmarkOrder::NewestFirst : BookmarkOrder::Canon,
                           m_session.BookmarkChoice().label});
        });
    });
    QMenu* labelled = view->addMenu(QStringLiteral("Bookmarks &Labelled"));
    // Filled anew each time it opens, so that the names, the counts and the check mark are
    // current.
    connect(labelled, &QMenu::aboutToShow, this, [this, labelled] {
        GuardHandler(u"list the labels", [this, labelled] { FillLabelMenu(labelled); });
    });
}

void LabelCommands::FillLabelMenu(QMenu* menu)
{
    menu->clear();
    auto* group = new QActionGroup(menu);
    // An empty label stands for all bookmarks. The actions capture it by value, because they are
    // triggered after this function has returned.
    const auto add = [&](const QString& text, const std::optional<QString>& label) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(m_session.BookmarkChoice().label == label);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, label] {
            GuardHandler(u"fill the navigation pane", [this, label] {
                ListBookmarks({m_session.BookmarkChoice().order, label});
            });
        });
    };
    add(QStringLiteral("&All Bookmarks"), std::nullopt);
    menu->addSeparator();
    // Without a study file the menu still offers "All Bookmarks".
    if (!m_study.store)
        return;
    try {
        for (const LabelCount& label : m_study.store->Labels())
            add(QStringLiteral("%1 (%2)").arg(label.name).arg(label.bookmarks), label.name);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
    }
}

void LabelCommands::ListBookmarks(BookmarkListChoice choice)
{
    m_session.ChooseBookmarkList(std::move(choice));
    m_session.ShowBookmarks();
}

std::optional<quint32> LabelCommands::VerseToLabel() const
{
    if (!m_study.store) {
        ReportMessage(QStringLiteral("Labels cannot be changed: %1").arg(m_study.failure));
        return std::nullopt;
    }
    const Reference verse = m_session.CurrentReference();
    if (!IsCanonVerse(verse))
        return std::nullopt;
    // Other methods use m_study.store without a check once they have a code from here, since a
    // missing store has already returned nothing.
    return EncodeVerseCode(verse);
}

void LabelCommands::ChooseLabels()
{
    const std::optional<quint32> code = VerseToLabel();
    if (!code)
        return;
    // Optional so that the dialog can be built inside the try, where reading the store may throw,
    // and still be there to run after it.
    std::optional<LabelsDialog> dialog;
    try {
        dialog.emplace(m_study.store->Labels(), m_study.store->BookmarkLabels(*code),
                       PassageReference({*code, *code}), &m_dialogParent);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    if (dialog->exec() == QDialog::Accepted)
        ApplyToActiveVerse(dialog->Changes());
}

void LabelCommands::ApplyToActiveVerse(const LabelChanges& changes)
{
    // Asked again rather than passed in, because this method can also be called without the
    // dialog.
    const std::optional<quint32> code = VerseToLabel();
    if (!code)
        return;
    try {
        ApplyLabelChanges(*m_study.store, *code, changes);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    // Done before the signal, so that whoever reads the bookmarks again finds the filter already
    // under its new name.
    FollowLabelChanges(changes);
    Q_EMIT bookmarksChanged();
}

void LabelCommands::FollowLabelChanges(const LabelChanges& changes)
{
    BookmarkListChoice choice = m_session.BookmarkChoice();
    if (!choice.label)
        return;
    for (const auto& [from, to] : changes.renamed) {
        // A list filtered by "Hope" goes on as "Faith" when "Hope" is renamed to " Faith "; a
        // blank new name leaves the filter alone.
        if (*choice.label == from && !to.trimmed().isEmpty())
            choice.label = to.trimmed();
    }
    // With its label deleted, the list goes back to all bookmarks.
    if (changes.deleted.contains(*choice.label))
        choice.label.reset();
    m_session.ChooseBookmarkList(std::move(choice));
}
