#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class ReaderPane;
class ReadingSession;
class Settings;

// "Side by Side" (F8) in the View menu shows the current chapter in the
// chosen translations in columns in place of the translation tabs, and the
// same again brings the tabs back as they were; "Choose Translations..."
// chooses them, kept in the settings. Both need two translations open.
class SideBySideCommands : public QObject {
    Q_OBJECT

public:
    // The pane of the translation sheet, asked at each command, since the
    // panes are made after the menus. The dialog opens over `dialogParent`,
    // which also owns the commands.
    using TranslationPane = std::function<ReaderPane*()>;

    SideBySideCommands(ReadingSession& session, Settings& settings, TranslationPane pane,
                       QWidget& dialogParent);

    void AddToViewMenu(QMenu* view);

    void ToggleSideBySide();
    void ChooseTranslations();
    // Keeps the codes as the translations side by side, and shows them so
    // when the view is shown.
    void UseTranslations(const QStringList& codes);

private:
    [[nodiscard]] QList<qsizetype> ChosenColumns() const;

    ReadingSession& m_session;
    Settings& m_settings;
    TranslationPane m_pane;
    QWidget& m_dialogParent;
    QAction* m_toggle = nullptr;
};
