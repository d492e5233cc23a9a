#include "core/chapter/alignedverses.h"

#include <algorithm>

namespace {

// Every verse code of the chapters, each once, in canon order: the verse
// code sorts as the canon runs.
QList<quint32> UnionOfCodes(const QList<const ChapterText*>& chapters)
{
    QList<quint32> codes;
    for (const ChapterText* chapter : chapters) {
        for (const ChapterVerse& verse : chapter->Verses())
            codes.append(verse.code);
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

} // namespace

bool HasWords(const ChapterText& chapter, const ChapterVerse& verse)
{
    const QStringView words = QStringView(chapter.Text()).sliced(verse.labelEnd,
                                                                 verse.end - verse.labelEnd);
    return std::any_of(words.begin(), words.end(), [](QChar c) { return !c.isSpace(); });
}

QList<AlignedRow> AlignChapters(const QList<const ChapterText*>& chapters)
{
    QList<AlignedRow> rows;
    // Each chapter is walked once, row by row, as both run in canon order.
    QList<qsizetype> next(chapters.size(), 0);
    for (const quint32 code : UnionOfCodes(chapters)) {
        AlignedRow row{code, QList<qsizetype>(chapters.size(), AlignedRow::NoVerse)};
        for (qsizetype column = 0; column < chapters.size(); ++column) {
            const ChapterText& chapter = *chapters.at(column);
            const QList<ChapterVerse>& verses = chapter.Verses();
            qsizetype& at = next[column];
            while (at < verses.size() && verses.at(at).code < code)
                ++at;
            if (at < verses.size() && verses.at(at).code == code
                && HasWords(chapter, verses.at(at)))
                row.cells[column] = at;
        }
        rows.append(std::move(row));
    }
    return rows;
}
