/*
 * Builds the RTF and its visible text side by side. AppendText splits its input into words;
 * blanks, paragraph breaks, colours and runs are first noted as state and reach m_rtf when a word
 * needs them, so a run without text leaves no control words. The visible text gets the same words,
 * blanks and line ends, but no control words or escapes.
 */
#include "tools/import/rtffragment.h"

void RtfFragmentBuilder::AppendText(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size()) {
        if (text[position].isSpace() || text[position].category() == QChar::Other_Control) {
            RequestBlank();
            ++position;
            continue;
        }
        qsizetype end = position;
        while (end < text.size() && !text[end].isSpace()
               && text[end].category() != QChar::Other_Control)
            ++end;
        // The break goes first, because it drops a pending blank that would otherwise begin the
        // new paragraph.
        if (m_paragraphPending)
            AppendParagraphBreak();
        // PushColour and BeginRun write a blank that was requested before them, so one still
        // pending here came later and may follow the control words.
        WriteStateBeforeText();
        WritePendingBlank();
        AppendEscaped(text.mid(position, end - position));
        m_atParagraphStart = false;
        position = end;
    }
}

void RtfFragmentBuilder::RequestBlank()
{
    // The test of m_visible covers a blank already written by PushColour or BeginRun: "a ", a new
    // colour, then " b" still gives one blank.
    if (!m_atParagraphStart && !m_paragraphPending && !m_visible.endsWith(u' '))
        m_blankPending = true;
}

void RtfFragmentBuilder::RequestParagraphBreak()
{
    if (m_atParagraphStart)
        return;
    m_blankPending = false;
    m_paragraphPending = true;
}

void RtfFragmentBuilder::AppendParagraphBreak()
{
    m_paragraphPending = false;
    if (m_atParagraphStart)
        return;
    m_blankPending = false;
    m_rtf += u"\\par ";
    m_visible += u'\n';
    m_atParagraphStart = true;
}

void RtfFragmentBuilder::PushColour(TextColour colour)
{
    WritePendingBlank();
    m_colours.append(colour);
}

void RtfFragmentBuilder::PopColour()
{
    // The base colour stays at the bottom, so last() has a value even after one Pop too many.
    if (m_colours.size() > 1)
        m_colours.removeLast();
    // Written at once, so that a blank that follows is in the outer colour.
    const int outer = int(m_colours.last());
    // If the inner colour got no text, the written colour is still the outer one and no control
    // word is needed.
    if (m_writtenColour != 0 && m_writtenColour != outer) {
        m_rtf += QStringLiteral("\\cf%1 ").arg(outer);
        m_writtenColour = outer;
    }
}

QString RtfFragmentBuilder::Rtf() const
{
    // Closes the runs on a copy, so the builder can take more text afterwards.
    QString rtf = m_rtf;
    if (m_italic.written)
        rtf += m_italic.off;
    if (m_bold.written)
        rtf += m_bold.off;
    return rtf;
}

void RtfFragmentBuilder::BeginRun(Run& run)
{
    WritePendingBlank();
    ++run.depth;
}

void RtfFragmentBuilder::EndRun(Run& run)
{
    if (run.depth == 0)
        return;
    --run.depth;
    // With nested runs, depth 2 to 1 writes nothing; the outermost end writes the off word, and
    // only if some text had switched the run on.
    if (run.depth == 0 && run.written) {
        m_rtf += run.off;
        run.written = false;
    }
}

void RtfFragmentBuilder::WritePendingBlank()
{
    if (!m_blankPending)
        return;
    m_blankPending = false;
    m_rtf += u' ';
    m_visible += u' ';
}

void RtfFragmentBuilder::WriteStateBeforeText()
{
    const int colour = int(m_colours.last());
    if (colour != m_writtenColour) {
        m_rtf += QStringLiteral("\\cf%1 ").arg(colour);
        m_writtenColour = colour;
    }
    for (Run* run : {&m_italic, &m_bold}) {
        if (run->depth > 0 && !run->written) {
            m_rtf += run->on;
            run->written = true;
        }
    }
}

void RtfFragmentBuilder::AppendEscaped(QStringView text)
{
    for (QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            m_rtf += u'\\';
        m_rtf += character;
    }
    // The visible text stays unescaped: "{" is "\{" in the RTF but "{" here.
    m_visible += text;
}
