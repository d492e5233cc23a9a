#pragma once

#include "ui/controls/sheetpage.h"
#include "core/study/notedraft.h"

#include <optional>

class QLabel;
class QPlainTextEdit;
class QTimer;
class ReadingSession;
class StudyStore;

// The Notes page: the active verse's note in plain text, followed as the
// active verse changes. What is typed is saved a second after the last key,
// and at once when the editor loses the focus, the verse changes or the
// window closes. A save the study file refuses is said once and shown over
// the editor, and the text stays there with its verse, the page no longer
// following, until a later save succeeds: nothing typed is dropped.
class NotesPage : public SheetPage {
    Q_OBJECT

public:
    // Quiet time after the last key before the note is saved.
    static constexpr int SaveDelayMilliseconds = 1000;

    // `store` is nullptr when the study file could not be opened; then
    // `unavailable` says why, and the page shows no note.
    NotesPage(ReadingSession& session, StudyStore* store, const QString& unavailable,
              QWidget* parent);

    // Saves what was typed unless the file holds it already; false, having
    // said why, when something typed is still unsaved.
    bool SaveNote();
    // At the window's close: false, the first time only, when the note
    // cannot be saved, so the text can still be copied.
    bool SaveBeforeClose();

    [[nodiscard]] QLabel* Heading() const { return m_heading; }
    [[nodiscard]] QPlainTextEdit* Editor() const { return m_editor; }
    // Why the note is not saved or cannot be changed; hidden when nothing is wrong.
    [[nodiscard]] QLabel* Problem() const { return m_problem; }
    [[nodiscard]] QTimer* SaveTimer() const { return m_saveTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the note of the verse left, then shows the active verse's.
    void FollowActiveVerse();
    void OpenVerse(quint32 code);
    void OnTextChanged();
    void ShowProblem(const QString& text);
    void ShowInLook();

    ReadingSession& m_session;
    std::optional<NoteDraft> m_draft; // none without a study file
    QString m_refusal;                // why nothing may be written; empty when it may
    QString m_failure;                // why the last save failed; empty after a success
    bool m_toldAtClose = false;
    bool m_saving = false;
    quint32 m_shownVerse = 0; // the verse whose note the editor holds; 0 when none
    QLabel* m_heading = nullptr;
    QLabel* m_problem = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QTimer* m_saveTimer = nullptr;
};
