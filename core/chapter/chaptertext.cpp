/*
 * Builds a chapter's styled text by feeding one RTF reader the header and then each verse, noting
 * the reader's position before each verse. A second pass over the finished plain text sets where
 * each verse and its label end, as neither is known while reading. The lookups search these
 * ranges, and a later format change touches only runs, never characters, so the positions stay
 * valid.
 */
#include "core/chapter/chaptertext.h"

#include "core/text/rtfreader.h"
#include "core/chapter/versegroup.h"
#include "core/scripture/canon.h"

#include <algorithm>

namespace {

const QString VerseSeparator = QStringLiteral("\\par ");

// The runs of a paragraph with [start, end) of it (in paragraph positions)
// cut out as runs of their own, changed, and equal neighbours joined again.
void FormatRuns(QList<TextRun>& runs, qsizetype start, qsizetype end,
                const std::function<void(CharacterFormat&)>& change)
{
    QList<TextRun> changed;
    changed.reserve(runs.size() + 2);
    const auto append = [&changed](QString text, const CharacterFormat& format) {
        if (text.isEmpty())
            return;
        if (!changed.isEmpty() && changed.last().format == format)
            changed.last().text += text;
        else
            changed.append(TextRun{std::move(text), format});
    };
    qsizetype runStart = 0;
    for (const TextRun& run : runs) {
        const qsizetype runEnd = runStart + run.text.size();
        // Both cuts are clamped to the run, so a run outside the range has an empty middle and
        // goes back unchanged. For a run of 10 characters starting at 5 and a range of 8 to 20,
        // from is 3 and to is 10.
        const qsizetype from = std::clamp(start - runStart, qsizetype(0), run.text.size());
        const qsizetype to = std::clamp(end - runStart, from, run.text.size());
        CharacterFormat format = run.format;
        // Called for every run of the paragraph, even one with an empty middle, so the callback
        // should do no more than alter the format it is given.
        change(format);
        append(run.text.first(from), run.format);
        append(run.text.sliced(from, to - from), format);
        append(run.text.sliced(to), run.format);
        runStart = runEnd;
    }
    runs = std::move(changed);
}

} // namespace

ChapterText::ChapterText(QStringView header, const QList<ModuleVerse>& verses)
{
    RtfReader reader;
    reader.Read(header);
    m_verses.reserve(verses.size());
    QString group;
    for (const ModuleVerse& verse : verses) {
        m_verses.append(ChapterVerse{verse.code, qint32(reader.Position()), 0, 0});
        group.clear();
        // A damaged verse must not spoil the verses after it.
        AppendVerseGroup(group, verse.text);
        group += VerseSeparator;
        reader.Read(group);
    }
    reader.Read(u"}");
    m_document = reader.Finish();
    m_text = PlainText(m_document);
    for (qsizetype i = 0; i < m_verses.size(); ++i) {
        ChapterVerse& verse = m_verses[i];
        // One before the next start is the paragraph mark: with verses starting at 0 and 31, the
        // first ends at 30.
        verse.end = i + 1 < m_verses.size() ? m_verses[i + 1].start - 1 : qint32(m_text.size());
        const QString label = ReferenceLabel(DecodeVerseCode(verse.code));
        const bool labelled =
            QStringView(m_text).sliced(verse.start).startsWith(label, Qt::CaseInsensitive);
        verse.labelEnd = verse.start + (labelled ? qint32(label.size()) : 0);
    }
}

const ChapterVerse* ChapterText::VerseAt(qint32 position) const
{
    const auto after =
        std::upper_bound(m_verses.begin(), m_verses.end(), position,
                         [](qint32 at, const ChapterVerse& verse) { return at < verse.start; });
    // The verse before the first one that starts behind the position is the candidate; its end
    // still counts as its own.
    if (after == m_verses.begin() || position > std::prev(after)->end)
        return nullptr;
    return &*std::prev(after);
}

const ChapterVerse* ChapterText::FindVerse(quint32 code) const
{
    const auto found =
        std::find_if(m_verses.begin(), m_verses.end(),
                     [code](const ChapterVerse& verse) { return verse.code == code; });
    return found != m_verses.end() ? &*found : nullptr;
}

void ChapterText::Format(qint32 start, qint32 end,
                         const std::function<void(CharacterFormat&)>& change)
{
    qsizetype paragraphStart = 0;
    for (RichParagraph& paragraph : m_document.paragraphs) {
        const qsizetype length = paragraph.Length();
        if (paragraphStart >= end)
            break;
        if (paragraphStart + length > start)
            FormatRuns(paragraph.runs, start - paragraphStart, end - paragraphStart, change);
        // The extra one is the paragraph mark, which takes a position but belongs to no run.
        paragraphStart += length + 1;
    }
}
