/*
 * Switches the translation pane between its tabs and columns, and keeps which translations stand
 * in the columns. The choice is saved as codes and turned into indexes of the open translations by
 * ChosenColumns() each time it is needed. AddToViewMenu() has to come before ToggleSideBySide(),
 * which sets the mark of the action made there.
 */
#include "ui/window/sidebysidecommands.h"

#include "ui/window/readerpane.h"
#include "ui/window/translationchoicedialog.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/session/sidebysidetranslations.h"

#include <QAction>
#include <QMenu>

SideBySideCommands::SideBySideCommands(ReadingSession& session, Settings& settings,
                                       TranslationPane pane, QWidget& dialogParent)
    : QObject(&dialogParent), m_session(session), m_settings(settings), m_pane(std::move(pane)),
      m_dialogParent(dialogParent)
{
}

void SideBySideCommands::AddToViewMenu(QMenu* view)
{
    const bool enough = m_session.Texts().Translations().size() >= FewestSideBySide;
    view->addSeparator();
    m_toggle = view->addAction(QStringLiteral("Sid&e by Side"));
    m_toggle->setShortcut(QKeySequence(Qt::Key_F8));
    m_toggle->setCheckable(true);
    m_toggle->setEnabled(enough);
    connect(m_toggle, &QAction::triggered, this, [this] {
        GuardHandler(u"show the translations side by side", [this] { ToggleSideBySide(); });
    });
    QAction* choose = view->addAction(QStringLiteral("Choose &Translations..."));
    choose->setEnabled(enough);
    connect(choose, &QAction::triggered, this, [this] {
        GuardHandler(u"choose the translations", [this] { ChooseTranslations(); });
    });
}

void SideBySideCommands::ToggleSideBySide()
{
    ReaderPane* pane = m_pane();
    if (!pane)
        return;
    if (pane->ShowsSideBySide())
        pane->ShowSheet();
    else
        pane->ShowSideBySide(ChosenColumns());
    // A click has already flipped the mark, so it is set from what the pane really shows.
    // setChecked() does not emit triggered, so this does not run the command again.
    m_toggle->setChecked(pane->ShowsSideBySide());
}

void SideBySideCommands::ChooseTranslations()
{
    TranslationChoiceDialog dialog(m_session.Texts().Translations(), ChosenColumns(),
                                   &m_dialogParent);
    if (dialog.exec() == QDialog::Accepted)
        UseTranslations(dialog.Chosen());
}

void SideBySideCommands::UseTranslations(const QStringList& codes)
{
    // Saved first, because ChosenColumns() below reads the choice back from the settings.
    SaveSideBySideChoice(codes, m_settings);
    ReaderPane* pane = m_pane();
    if (pane && pane->ShowsSideBySide())
        pane->ShowSideBySide(ChosenColumns());
}

QList<qsizetype> SideBySideCommands::ChosenColumns() const
{
    // The codes stand in the order of Translations(), so a position here is also an index there,
    // as the dialog's `checked` needs.
    QStringList open;
    for (const OpenTranslation& translation : m_session.Texts().Translations())
        open.append(translation.code);
    return SideBySideColumns(LoadSideBySideChoice(m_settings), open);
}
