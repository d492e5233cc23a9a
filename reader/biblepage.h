#pragma once

#include "app/propertypage.h"
#include "reader/autoricheditctrl.h"
#include "reader/biblemodulereader.h"
#include "reader/versepositionmap.h"

// The page of one translation: shows the chapter of the current reference
// whenever it comes to the front, runs the reader commands while it is the
// page in front, and turns mouse actions in its text into actions: a click
// makes the clicked verse the active one, a right click offers "Copy", a
// double click looks the word up.
class CBiblePage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CBiblePage(QWidget* parent = nullptr);

    // Opens the translation's module for the page's lifetime; a failure is
    // reported, and every chapter display then reports it again.
    void OpenModule(const QString& modulePath);

    void ShowChapter();
    void PreviousChapter();
    void NextChapter();

    void OnVerseClick(const QPoint& position);
    void OnWordDoubleClick(const QPoint& position);
    // Sets the shared lookup word to the word at a point of the control.
    void PickWordAt(const QPoint& position);
    // What "Copy" does: the control's selection, in its own formats.
    void CopySelection();

    [[nodiscard]] CAutoRichEditCtrl* RichEdit() const { return m_richEdit; }
    [[nodiscard]] const VersePositionMap& VersePositions() const { return m_versePositions; }
    // The translation's module; nullptr when it did not open.
    [[nodiscard]] const std::shared_ptr<const BibleModule>& Module() const { return m_reader.Module(); }

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    bool event(QEvent* event) override;

private:
    void OnReaderCommand();
    void OnSearch();
    void OnMouseMessage(CAutoRichEditCtrl::MouseMessage message, const QPoint& position);
    void ShowCopyMenu();

    CAutoRichEditCtrl* m_richEdit = nullptr;
    VersePositionMap m_versePositions;
    BibleModuleReader m_reader;
};
