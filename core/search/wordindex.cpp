#include "core/search/wordindex.h"

#include <algorithm>

#include <string.h>

namespace {

void AppendLeb128(QByteArray& bytes, quint32 value)
{
    while (value >= 0x80) {
        bytes.append(char(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    bytes.append(char(value));
}

void AppendDifferences(QByteArray& bytes, const std::vector<quint32>& ascending)
{
    quint32 previous = 0;
    for (const quint32 value : ascending) {
        AppendLeb128(bytes, value - previous);
        previous = value;
    }
}

// Reads numbers from bytes in LEB128; false at the end, or when the bytes
// end in the middle of a number or hold one too long for 32 bits.
class Leb128Reader {
public:
    explicit Leb128Reader(QByteArrayView bytes)
        : m_at(reinterpret_cast<const unsigned char*>(bytes.data())), m_end(m_at + bytes.size())
    {
    }

    bool Next(quint32& value)
    {
        // Most differences of codes and places fit one byte: the walk over
        // a common word's lists is mostly this.
        if (m_at < m_end && *m_at < 0x80) {
            value = *m_at++;
            return true;
        }
        value = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            if (m_at >= m_end)
                return false;
            const unsigned char byte = *m_at++;
            value |= quint32(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    // Passes over `count` numbers without reading their values: a number
    // ends at each byte without the high bit.
    void Skip(quint32 count)
    {
        for (; count > 0 && m_at < m_end; ++m_at) {
            if (*m_at < 0x80)
                --count;
        }
    }

private:
    const unsigned char* m_at;
    const unsigned char* m_end;
};

} // namespace

QByteArray IndexForm(QStringView text)
{
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return bytes;
}

void WordIndexBuilder::AddVerse(quint32 code, QStringView words)
{
    quint32 place = 0;
    for (const QStringView word : words.tokenize(u' ', Qt::SkipEmptyParts)) {
        std::vector<Occurrences>& occurrences = m_words[IndexForm(word)];
        // A word may stand in a verse several times.
        if (occurrences.empty() || occurrences.back().code != code)
            occurrences.push_back({code, {}});
        occurrences.back().places.push_back(place++);
    }
}

WordIndexContent WordIndexBuilder::Content() const
{
    WordIndexContent content;
    content.wordList.append(' ');
    for (const auto& [word, occurrences] : m_words) {
        std::vector<Occurrences> ordered = occurrences;
        // Verses that came out of order are put in it; of a verse given
        // twice, the first is kept.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Occurrences& a, const Occurrences& b) { return a.code < b.code; });
        ordered.erase(std::unique(ordered.begin(), ordered.end(),
                                  [](const Occurrences& a, const Occurrences& b) {
                                      return a.code == b.code;
                                  }),
                      ordered.end());
        WordIndexEntry entry{content.wordList.size(), {}, {}};
        std::vector<quint32> codes;
        for (const Occurrences& verse : ordered) {
            codes.push_back(verse.code);
            AppendLeb128(entry.positions, quint32(verse.places.size()));
            AppendDifferences(entry.positions, verse.places);
        }
        AppendDifferences(entry.verses, codes);
        content.entries.append(entry);
        content.wordList.append(word);
        content.wordList.append(' ');
    }
    return content;
}

std::vector<qint64> WordsHolding(std::string_view wordList, std::string_view needle)
{
    std::vector<qint64> offsets;
    // An empty list may have no bytes at all, which memmem must not be given.
    if (needle.empty() || needle.size() > wordList.size())
        return offsets;
    size_t from = 0;
    for (;;) {
        // A short needle's first letter stands in most words of the list,
        // where a plain find would compare at each; memmem looks for pairs.
        const void* match = memmem(wordList.data() + from, wordList.size() - from,
                                   needle.data(), needle.size());
        if (match == nullptr)
            return offsets;
        const auto found = size_t(static_cast<const char*>(match) - wordList.data());
        // A needle that begins with a blank is found at the blank before
        // its word; any other within the word.
        const size_t start = needle.front() == ' ' ? found + 1 : wordList.rfind(' ', found) + 1;
        offsets.push_back(qint64(start));
        // The next word that holds it begins at the blank after this one.
        from = wordList.find(' ', start);
        if (from == std::string_view::npos)
            return offsets;
    }
}

std::vector<quint32> DecodeVerseCodes(QByteArrayView verses)
{
    std::vector<quint32> codes;
    Leb128Reader reader(verses);
    quint32 code = 0;
    for (quint32 difference = 0; reader.Next(difference);) {
        // A damaged entry's codes would repeat or wrap round: the searches
        // merge these lists as ascending ones.
        const bool ascends = codes.empty() || (difference > 0 && code + difference > code);
        if (!ascends)
            break;
        codes.push_back(code += difference);
    }
    return codes;
}

// Both lists are in ascending order of verse: one walk through them.
std::vector<WordPlace> DecodeWordPlaces(QByteArrayView verses, QByteArrayView positions,
                                        const std::vector<quint32>& within)
{
    std::vector<WordPlace> places;
    Leb128Reader codes(verses);
    Leb128Reader counts(positions);
    auto wanted = within.begin();
    const auto end = within.end();
    quint32 code = 0;
    quint32 count = 0;
    // The places of a verse not asked for are passed over, and the lists
    // are left once no verse asked for is to come.
    for (quint32 difference = 0; wanted != end && codes.Next(difference) && counts.Next(count);) {
        code += difference;
        while (wanted != end && *wanted < code)
            ++wanted;
        if (wanted == end || *wanted != code) {
            counts.Skip(count);
            continue;
        }
        quint32 place = 0;
        for (quint32 i = 0, step = 0; i < count && counts.Next(step); ++i) {
            place += step;
            const WordPlace next{code, place};
            // A damaged entry's verses or places would repeat or wrap round:
            // a phrase merges these lists as ascending ones.
            if (!places.empty() && !(places.back() < next))
                return places;
            places.push_back(next);
        }
    }
    return places;
}
