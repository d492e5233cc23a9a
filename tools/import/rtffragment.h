#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Builds one stored RTF fragment (a verse, a lexicon or dictionary entry) and,
// alongside it, the plain text a reader sees of it. What a search looks at
// follows from the fragment's colours (versewords.h).
//
// The fragment must stay valid between the document header and the "\par "
// that follows it, and whatever state it leaves must not spill into the next
// fragment, so it uses no groups and closes its italic and bold runs itself.
// Colours are only the colour-table slots of the document header. Text is
// escaped ("\", "{" and "}"); every other character, ASCII or not, is
// written as itself.
//
// Blanks: every run of white space becomes one blank, none at the start or
// the end. A blank that stands where a colour or italic run begins belongs
// to the text outside the run, so a Strong's number reads
// "beginning \cf3 <7225>\cf2 " with the blank before the number in the
// word's colour.

enum class TextColour {
    Label = 1,          // the verse's reference label
    Normal = 2,         // the words
    Strongs = 3,        // Strong's numbers
    Footnote = 4,       // notes
    CrossReference = 5, // {Gen-3-16}
    WordsOfJesus = 6,   // red letters, words too
};

class RtfFragmentBuilder {
public:
    explicit RtfFragmentBuilder(TextColour baseColour = TextColour::Normal)
        : m_colours{baseColour}
    {
    }

    // Visible text; white space collapses as described above.
    void AppendText(QStringView text);
    // A blank before the next visible text, unless it would begin the
    // fragment or follow another blank.
    void RequestBlank();
    // A new paragraph inside the fragment (entries only: a verse must stay one
    // paragraph). Never at the start, never two in a row.
    void AppendParagraphBreak();
    // The same before the next visible text, so that a block that ends the
    // fragment, or is followed by another, leaves no empty paragraph; blanks
    // requested in between are dropped.
    void RequestParagraphBreak();

    // Runs nest; every Begin/Push needs its End/Pop.
    void PushColour(TextColour colour);
    void PopColour();
    void BeginItalic() { BeginRun(m_italic); }
    void EndItalic() { EndRun(m_italic); }
    void BeginBold() { BeginRun(m_bold); }
    void EndBold() { EndRun(m_bold); }

    // The fragment, with any italic or bold run that is still open closed.
    [[nodiscard]] QString Rtf() const;
    [[nodiscard]] const QString& VisibleText() const { return m_visible; }

private:
    struct Run {
        QStringView on;
        QStringView off;
        int depth = 0;
        bool written = false;
    };

    void BeginRun(Run& run);
    void EndRun(Run& run);
    void WritePendingBlank();
    void WriteStateBeforeText();
    void AppendEscaped(QStringView text);

    QList<TextColour> m_colours;
    int m_writtenColour = 0; // 0: no colour written yet
    Run m_italic{u"\\i ", u"\\i0 "};
    Run m_bold{u"\\b ", u"\\b0 "};
    bool m_blankPending = false;
    bool m_paragraphPending = false;
    bool m_atParagraphStart = true;
    QString m_rtf;
    QString m_visible;
};
