#include "core/chapter/taggedwords.h"

#include <QString>

namespace {

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'\'' || c == u'-' || c == u'\u2019'
           || c.isSurrogate();
}

// Where a run of blanks that ends at `end` begins.
qint32 SkipBlanksBack(QStringView text, qint32 from, qint32 end)
{
    while (end > from && text[end - 1] == u' ')
        --end;
    return end;
}

// The start of the number "<digits>" that ends at `end`, or `end` when none does.
qint32 NumberStartBefore(QStringView text, qint32 from, qint32 end)
{
    if (end <= from || text[end - 1] != u'>')
        return end;
    qint32 start = end - 1;
    while (start > from && text[start - 1].isDigit())
        --start;
    return start > from && start < end - 1 && text[start - 1] == u'<' ? start - 1 : end;
}

// The words that end where the number (or its group) begins.
TaggedWords WordsBefore(QStringView text, qint32 from, qint32 numberStart)
{
    qint32 end = numberStart;
    for (;;) {
        const qint32 beforeBlanks = SkipBlanksBack(text, from, end);
        const qint32 earlierNumber = NumberStartBefore(text, from, beforeBlanks);
        end = beforeBlanks;
        if (earlierNumber == beforeBlanks)
            break;
        end = earlierNumber;
    }
    qint32 start = end;
    while (start > from && (IsWordPart(text[start - 1]) || text[start - 1] == u' '))
        --start;
    while (start < end && text[start] == u' ')
        ++start;
    return {start, end};
}

} // namespace

QList<TaggedWords> FindTaggedWords(QStringView text, qint32 from, qint32 to, quint32 number)
{
    QList<TaggedWords> found;
    const QString shown = u'<' + QString::number(number) + u'>';
    const QStringView range = text.first(to);
    for (qsizetype at = range.indexOf(shown, from); at >= 0;
         at = range.indexOf(shown, at + shown.size())) {
        const TaggedWords words = WordsBefore(text, from, qint32(at));
        if (words.start < words.end)
            found.append(words);
    }
    return found;
}
