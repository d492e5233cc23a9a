#include "core/settings/inidocument.h"

#include <algorithm>
#include <cstring>

namespace {

std::optional<QStringView> SectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The stored spelling of a key line's key and its value as stored; nothing
// for a line that holds no key.
struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> ParseKeyLine(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || line.trimmed().startsWith(u';'))
        return std::nullopt;
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1)};
}

QByteArray Folded(QStringView name)
{
    return name.toString().toCaseFolded().toUtf8();
}

bool IsAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The first character after the blanks; nothing for a blank line. Decodes
// only a line that begins with more than ASCII: most lines of a large file
// are then told apart from sections and comments at their first byte.
std::optional<QChar> FirstNonBlank(const QByteArray& line)
{
    const auto first = std::find_if_not(line.begin(), line.end(), IsAsciiBlank);
    if (first == line.end())
        return std::nullopt;
    if (uchar(*first) < 0x80)
        return QChar::fromLatin1(*first);
    const QString trimmed = QString::fromUtf8(line).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QChar>(trimmed.front());
}

// The folded name of the key a line holds, as ParseKeyLine would find it,
// without decoding a line whose key is plain ASCII; empty for a line that
// holds none.
QByteArray FoldedKeyOf(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || FirstNonBlank(line) == QChar(u';'))
        return {};
    const QByteArrayView key(line.constData(), equals);
    if (IsAscii(key))
        return key.trimmed().toByteArray().toLower();
    return Folded(QString::fromUtf8(key).trimmed());
}

} // namespace

QString IniDocument::AsRead(QStringView stored)
{
    // So that "HighLight = \red255\green255\blue0" reads as the colour it
    // looks like.
    QStringView value = stored.trimmed();
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                        && value.back() == value.front();
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

IniDocument::IniDocument(QByteArray bytes) : m_text(std::move(bytes))
{
    const char* const text = m_text.constData();
    const qsizetype size = m_text.size();
    // Editors on other systems start a UTF-8 file with a byte order mark;
    // it would otherwise hide the first section's name.
    qsizetype start = m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < size) {
        const auto* newline = static_cast<const char*>(std::memchr(text + start, '\n', size_t(size - start)));
        qsizetype stop = newline ? newline - text : size;
        const qsizetype next = stop + 1;
        // Every carriage return at a line's end, so "\r\r\n" too (a file
        // that went through a CRLF conversion twice): one left in a value
        // would be lost by the next write of any other key. Values never hold
        // one, since line breaks in them become blanks.
        while (stop > start && text[stop - 1] == '\r')
            --stop;
        if (newline || stop > start)
            AddLine(QByteArray::fromRawData(text + start, stop - start));
        start = next;
    }
}

void IniDocument::AddLine(QByteArray line)
{
    const std::optional<QChar> first = FirstNonBlank(line);
    if (first == QChar(u'[')) {
        // The name is a view into the decoded line, which must outlive it.
        const QString decoded = QString::fromUtf8(line);
        if (const std::optional<QStringView> name = SectionName(decoded)) {
            // Only the first section of a name counts.
            const QByteArray folded = Folded(*name);
            if (!m_sectionIndex.contains(folded))
                m_sectionIndex.insert(folded, m_sections.size());
            m_sections.append(Headed(std::move(line)));
            return;
        }
    }
    Section& section = m_sections.last();
    section.lines.append(std::move(line));
    if (first)
        section.end = section.lines.size();
}

IniDocument::Section IniDocument::Headed(QByteArray header)
{
    Section section;
    section.lines.append(std::move(header));
    section.end = 1;
    return section;
}

const IniDocument::Section* IniDocument::FindSection(const QString& name) const
{
    const auto found = m_sectionIndex.constFind(Folded(name));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

std::optional<qsizetype> IniDocument::FindKey(const Section& section, const QByteArray& foldedKey)
{
    if (const auto known = section.keys.constFind(foldedKey); known != section.keys.cend())
        return *known;
    while (section.indexed < section.lines.size()) {
        const qsizetype line = section.indexed++;
        const QByteArray key = FoldedKeyOf(section.lines[line]);
        if (key.isEmpty() || section.keys.contains(key))
            continue; // only the first occurrence of a key counts
        section.keys.insert(key, line);
        if (key == foldedKey)
            return line;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;
    const std::optional<qsizetype> line = FindKey(*found, Folded(key));
    if (!line)
        return std::nullopt;
    return AsRead(ParseKeyLine(QString::fromUtf8(found->lines[*line]))->value);
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    QString flatValue = value;
    flatValue.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray foldedSection = Folded(section);
    if (!m_sectionIndex.contains(foldedSection)) {
        m_sectionIndex.insert(foldedSection, m_sections.size());
        m_sections.append(Headed((u'[' + section + u']').toUtf8()));
    }
    Section& target = m_sections[m_sectionIndex.value(foldedSection)];
    const QByteArray foldedKey = Folded(key);
    if (const std::optional<qsizetype> line = FindKey(target, foldedKey)) {
        // The key keeps the spelling it has in the file.
        const QString stored = QString::fromUtf8(target.lines[*line]);
        target.lines[*line] = (ParseKeyLine(stored)->key.toString() + u'=' + flatValue).toUtf8();
        return;
    }
    // Every line is indexed now, and none after `end` holds a key.
    target.lines.insert(target.end, (key + u'=' + flatValue).toUtf8());
    target.keys.insert(foldedKey, target.end);
    ++target.end;
    ++target.indexed;
}

QByteArray IniDocument::Bytes() const
{
    qsizetype size = 0;
    for (const Section& section : m_sections) {
        for (const QByteArray& line : section.lines)
            size += line.size() + 1;
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (const Section& section : m_sections) {
        for (const QByteArray& line : section.lines)
            bytes.append(line).append('\n');
    }
    return bytes;
}
