#include "core/chapter/versegroup.h"

#include "core/text/rtfcontrolwords.h"
#include "core/text/rtfsyntax.h"

namespace {

// Where the data of a \binN that starts at `backslash` ends, or nothing when
// the control word there is not \bin. The data starts behind the word and its
// delimiting blank.
std::optional<qsizetype> BinaryDataEnd(QStringView verse, qsizetype backslash)
{
    qsizetype position = backslash + 1;
    while (position < verse.size() && IsAsciiLetter(verse[position].unicode()))
        ++position;
    const QStringView name = verse.sliced(backslash + 1, position - backslash - 1);
    if (LookUpRtfWord(name).word != RtfWord::Binary)
        return std::nullopt;
    const qint32 length = std::max(ReadRtfParameter(verse, position).value_or(0), 0);
    if (position < verse.size() && verse[position] == u' ')
        ++position;
    return position + length;
}

} // namespace

void AppendVerseGroup(QString& document, QStringView verse)
{
    // One pass that looks only at braces and backslashes, as many as the
    // verse has words: the letters of a control word are passed over as text.
    const char16_t* text = verse.utf16();
    qsizetype end = verse.size();
    qsizetype copied = 0; // verse before this is in the document
    qsizetype depth = 0;  // groups the verse has opened and not yet closed
    document += u'{';
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = text[i];
        if (c == u'\\') {
            if (i + 1 == end) {
                end = i; // a lone backslash would escape the group's "}"
                break;
            }
            if (text[i + 1] == u'b') {
                if (const std::optional<qsizetype> dataEnd = BinaryDataEnd(verse, i)) {
                    if (*dataEnd > end) {
                        end = i; // data a reader skips anyway, but beyond the verse
                        break;
                    }
                    i = *dataEnd - 1;
                    continue;
                }
            }
            ++i; // the escaped character or the control word's first letter
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (depth > 0) {
                --depth;
            } else { // a "}" of its own would close the chapter's group
                document += verse.sliced(copied, i - copied);
                copied = i + 1;
            }
        }
    }
    document += verse.sliced(copied, end - copied);
    for (; depth >= 0; --depth)
        document += u'}';
}
