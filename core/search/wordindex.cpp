#include "core/search/wordindex.h"

#include <algorithm>

namespace {

void AppendLeb128(QByteArray& bytes, quint32 value)
{
    while (value >= 0x80) {
        bytes.append(char(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    bytes.append(char(value));
}

QByteArray EncodeVerseCodes(const std::vector<quint32>& codes)
{
    QByteArray bytes;
    quint32 previous = 0;
    for (const quint32 code : codes) {
        AppendLeb128(bytes, code - previous);
        previous = code;
    }
    return bytes;
}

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
    for (const QStringView word : words.tokenize(u' ', Qt::SkipEmptyParts)) {
        std::vector<quint32>& verses = m_verses[IndexForm(word)];
        // A verse comes once, and a word may stand in it several times.
        if (verses.empty() || verses.back() != code)
            verses.push_back(code);
    }
}

WordIndexContent WordIndexBuilder::Content() const
{
    WordIndexContent content;
    content.wordList.append(' ');
    for (const auto& [word, verses] : m_verses) {
        std::vector<quint32> ordered = verses;
        // Verses that came out of order are put in it; a verse given twice
        // is kept once.
        std::sort(ordered.begin(), ordered.end());
        ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
        content.entries.append({content.wordList.size(), EncodeVerseCodes(ordered)});
        content.wordList.append(word);
        content.wordList.append(' ');
    }
    return content;
}

std::vector<qint64> WordsHolding(std::string_view wordList, std::string_view needle)
{
    std::vector<qint64> offsets;
    if (needle.empty())
        return offsets;
    size_t from = 0;
    for (;;) {
        const size_t found = wordList.find(needle, from);
        if (found == std::string_view::npos)
            return offsets;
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
    quint32 previous = 0;
    quint32 value = 0;
    int shift = 0;
    for (const char c : verses) {
        const auto byte = static_cast<unsigned char>(c);
        value |= quint32(byte & 0x7f) << shift;
        if (byte & 0x80) {
            shift += 7;
            if (shift > 28)
                return codes;
            continue;
        }
        previous += value;
        codes.push_back(previous);
        value = 0;
        shift = 0;
    }
    return codes;
}
