/*
 * Builds a study document as one string, in Markdown or HTML. MakeStudyWriter picks the writer;
 * its methods are called in document order, each adding its piece to what came before, and Finish
 * returns the whole. The Markdown writer keeps a list of blocks, the HTML writer one growing body
 * and a flag for a section still open. Text handed in goes through MarkdownEscaped or HtmlEscaped
 * before markup is put around it, and both writers cut notes into lines with NoteLines.
 */
#include "core/study/studywriters.h"

#include "core/study/studydocument.h"

#include <QStringList>

namespace {

// The note's lines with the blank lines around it gone; an empty line
// inside it parts two paragraphs.
QStringList NoteLines(const QString& text)
{
    // Dropping every carriage return makes "\r\n" and "\n" endings alike. Empty text splits into
    // one empty line, which the loops below remove, so it gives an empty list.
    QStringList lines = QString(text).remove(u'\r').split(u'\n');
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

class MarkdownWriter final : public StudyWriter {
public:
    void Title(const QString& title, const QString& subtitle) override
    {
        // The marker stays outside the escaping, which would otherwise turn it into plain text.
        m_blocks.append(QStringLiteral("# ") + MarkdownEscaped(title));
        m_blocks.append(MarkdownEscaped(subtitle));
    }
    void Heading(const QString& reference) override
    {
        m_blocks.append(QStringLiteral("## ") + MarkdownEscaped(reference));
    }
    void VerseText(const QString& text) override
    {
        m_blocks.append(QStringLiteral("> ") + MarkdownEscaped(text));
    }
    void Remark(const QString& text) override
    {
        m_blocks.append(u'*' + MarkdownEscaped(text) + u'*');
    }
    void Fact(const QString& text) override
    {
        m_blocks.append(QStringLiteral("- ") + MarkdownEscaped(text));
    }
    // Lines of one paragraph end in a backslash, CommonMark's hard line
    // break, which unlike two trailing blanks survives editors that trim.
    void NoteText(const QString& text) override
    {
        const QStringList lines = NoteLines(text);
        QString block;
        // The lines "a", "b", "", "c" become "a\", "b", "", "c": only a break between two lines
        // with text takes the backslash, while the empty line alone parts the paragraphs.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool blank = lines.at(i).trimmed().isEmpty();
            block += blank ? QString() : MarkdownEscaped(lines.at(i));
            if (i + 1 < lines.size())
                block += !blank && !lines.at(i + 1).trimmed().isEmpty() ? QStringLiteral("\\\n")
                                                                         : QStringLiteral("\n");
        }
        m_blocks.append(block);
    }
    // The blank line between blocks matters: without it a paragraph after a quote or a list item
    // would be read as its continuation.
    QString Finish() override { return m_blocks.join(QStringLiteral("\n\n")) + u'\n'; }

private:
    QStringList m_blocks;
};

class HtmlWriter final : public StudyWriter {
public:
    void Title(const QString& title, const QString& subtitle) override
    {
        m_title = HtmlEscaped(title);
        // Both values go into one arg call, which fills the places in a single pass; with chained
        // calls a "%2" inside the title would be taken for a place to fill.
        m_body += QStringLiteral("<h1>%1</h1>\n<p class=\"about\">%2</p>\n")
                      .arg(m_title, HtmlEscaped(subtitle));
    }
    void Heading(const QString& reference) override
    {
        // Sections don't nest, so a new heading first ends the section of the one before.
        CloseSection();
        m_body += QStringLiteral("<section>\n<h2>%1</h2>\n").arg(HtmlEscaped(reference));
        m_inSection = true;
    }
    void VerseText(const QString& text) override
    {
        m_body +=
            QStringLiteral("<blockquote dir=\"auto\">%1</blockquote>\n").arg(HtmlEscaped(text));
    }
    void Remark(const QString& text) override
    {
        m_body += QStringLiteral("<p class=\"remark\">%1</p>\n").arg(HtmlEscaped(text));
    }
    void Fact(const QString& text) override
    {
        m_body += QStringLiteral("<p class=\"fact\" dir=\"auto\">%1</p>\n").arg(HtmlEscaped(text));
    }
    void NoteText(const QString& text) override
    {
        QStringList paragraph;
        // The empty line added at the end flushes the last paragraph, which has no blank line of
        // its own after it. Several blank lines in a row give no empty paragraphs, since the list
        // is empty by then.
        for (const QString& line : NoteLines(text) + QStringList{QString()}) {
            if (!line.trimmed().isEmpty()) {
                paragraph.append(HtmlEscaped(line));
            } else if (!paragraph.isEmpty()) {
                m_body += QStringLiteral("<p class=\"note\" dir=\"auto\">%1</p>\n")
                              .arg(paragraph.join(QStringLiteral("<br>\n")));
                paragraph.clear();
            }
        }
    }
    QString Finish() override
    {
        // The last section has no heading after it to close it.
        CloseSection();
        // One arg call again, as the body holds the reader's text and may contain "%1" itself.
        return QStringLiteral(
                   "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                   "<title>%1</title>\n<style>\n"
                   "body { font-family: serif; max-width: 40em; margin: 2em auto; }\n"
                   "blockquote { margin: 0.5em 0 0.5em 1.5em; }\n"
                   ".about, .fact, .remark { color: #555; }\n"
                   ".remark { font-style: italic; }\n"
                   "section { break-inside: avoid; }\n"
                   "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
            .arg(m_title, m_body);
    }

private:
    void CloseSection()
    {
        // Writes nothing when no section is open, as before the first heading or in a document
        // without any.
        if (m_inSection)
            m_body += QStringLiteral("</section>\n");
        m_inSection = false;
    }

    QString m_title;
    QString m_body;
    bool m_inSection = false;
};

bool StartsLikeBlockMarkup(QChar character)
{
    // Characters such as "*", ">" and "`" can start a block too, but IsInlineMarkup covers them;
    // listed here as well, they would get two backslashes. An "=" matters because a line of them
    // makes a heading of the line above.
    return character == u'#' || character == u'+' || character == u'-' || character == u'=';
}

bool IsInlineMarkup(QChar character)
{
    return QStringView(u"\\`*_[]<>&|~").contains(character);
}

} // namespace

std::unique_ptr<StudyWriter> MakeStudyWriter(StudyDocumentForm form)
{
    if (form == StudyDocumentForm::Html)
        return std::make_unique<HtmlWriter>();
    return std::make_unique<MarkdownWriter>();
}

// CommonMark lets a backslash escape any ASCII punctuation, so escaping
// more than needed never shows; what is escaped is what would start
// emphasis, code, a link, raw HTML, an entity, a table or strikethrough
// anywhere, and a heading, list, rule or code block at the start of a line.
QString MarkdownEscaped(const QString& line)
{
    QString escaped;
    escaped.reserve(line.size() + line.size() / 8);
    qsizetype i = 0;
    for (; i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t'); ++i)
        escaped += QChar(0x00A0); // an indented line would read as code
    // Only the backslash is added and i stays put; the loop below appends the character itself.
    if (i < line.size() && StartsLikeBlockMarkup(line.at(i)))
        escaped += u'\\';
    // In "12. text" digits stops at the full stop, which gets the backslash: "12\. text". One
    // before the digits would show, as a digit can't be escaped. The test against 128 leaves out
    // other scripts' digits, which isDigit accepts but which number no list.
    qsizetype digits = i;
    while (digits < line.size() && line.at(digits).isDigit() && line.at(digits).unicode() < 128)
        ++digits;
    const bool numbered =
        digits > i && digits < line.size() && (line.at(digits) == u'.' || line.at(digits) == u')');
    for (; i < line.size(); ++i) {
        if (IsInlineMarkup(line.at(i)) || (numbered && i == digits))
            escaped += u'\\';
        escaped += line.at(i);
    }
    return escaped;
}

QString HtmlEscaped(const QString& text)
{
    // toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards, since the "&" of
    // "&#39;" would otherwise be escaped in turn.
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}
