/*
 * Cuts an entry into text and tag tokens in one forward pass. Next looks at the character under
 * the position and hands over to ReadTag or ReadText, each of which moves the position past what
 * it took. Character references are decoded only after the cut, in text and attribute values
 * alike, so an escaped "&lt;" can never open a tag. The scanner holds a view, so the markup must
 * outlive it.
 */
#include "tools/import/markupscanner.h"

#include <array>

namespace {

struct NamedReference {
    QStringView name;
    char16_t character;
};

constexpr std::array<NamedReference, 5> NamedReferences = {{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
}};

// The character of "name" in "&name;", or an empty string when unknown.
QString ResolveReference(QStringView name)
{
    // Numeric references: "#x41" is read in base 16 and "#65" in base 10, and both give "A". Zero,
    // bad digits and values beyond U+10FFFF count as unknown. The result is a string because a
    // character above U+FFFF takes two QChars.
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint codePoint = name.startsWith(u"#x", Qt::CaseInsensitive)
                                   ? name.mid(2).toUInt(&ok, 16)
                                   : name.mid(1).toUInt(&ok, 10);
        if (!ok || codePoint == 0 || codePoint > 0x10FFFF)
            return {};
        const char32_t character = codePoint;
        return QString::fromUcs4(&character, 1);
    }
    for (const NamedReference& reference : NamedReferences) {
        if (name == reference.name)
            return QString(QChar(reference.character));
    }
    return {};
}

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u':' || character == u'-'
           || character == u'_' || character == u'.';
}

} // namespace

QString DecodeCharacterReferences(QStringView text)
{
    QString decoded;
    decoded.reserve(text.size());
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype ampersand = text.indexOf(u'&', position);
        if (ampersand < 0) {
            decoded += text.mid(position);
            break;
        }
        decoded += text.mid(position, ampersand - position);
        const qsizetype semicolon = text.indexOf(u';', ampersand);
        // The semicolon must leave room for a name and stand at most 10 characters behind the
        // ampersand, which is enough for "&#x10FFFF;", where it stands 9 behind.
        const QString character =
            semicolon > ampersand + 1 && semicolon - ampersand <= 10
                ? ResolveReference(text.mid(ampersand + 1, semicolon - ampersand - 1))
                : QString();
        if (character.isEmpty()) {
            // Only the ampersand is used up, so the text behind it is searched again. In "a & b
            // &lt; c" the first "&" pairs with the only semicolon, " b &lt" is no known name, and
            // the next round still decodes "&lt;".
            decoded += u'&';
            position = ampersand + 1;
        } else {
            decoded += character;
            position = semicolon + 1;
        }
    }
    return decoded;
}

QString MarkupToken::Attribute(QStringView attributeName) const
{
    // Names are compared exactly, case included, and the first of two equal names wins. A missing
    // attribute and an empty one look alike here; HasAttribute tells them apart.
    for (const auto& [name, value] : attributes) {
        if (name == attributeName)
            return value;
    }
    return {};
}

bool MarkupToken::HasAttribute(QStringView attributeName) const
{
    for (const auto& attribute : attributes) {
        if (attribute.first == attributeName)
            return true;
    }
    return false;
}

bool MarkupScanner::Next(MarkupToken& token)
{
    if (m_position >= m_markup.size())
        return false;
    // WalkMarkup passes the same token each time, so attributes of the last tag must not carry
    // over.
    token = MarkupToken();
    if (m_markup[m_position] == u'<') {
        const qsizetype tagEnd = m_markup.indexOf(u'>', m_position);
        // A tag needs a letter or "/" right after the "<" and a ">" further on. "a < b" thus comes
        // out as two text tokens, "a " and "< b".
        const bool opensTag = m_position + 1 < m_markup.size()
                              && (m_markup[m_position + 1].isLetter()
                                  || m_markup[m_position + 1] == u'/');
        if (tagEnd > m_position && opensTag) {
            ReadTag(token, tagEnd);
            return true;
        }
    }
    ReadText(token);
    return true;
}

void MarkupScanner::ReadText(MarkupToken& token)
{
    // A "<" at the very start is text here (it opens no tag), so the search for
    // the next tag begins behind it.
    qsizetype end = m_markup.indexOf(u'<', m_position + 1);
    if (end < 0)
        end = m_markup.size();
    token.kind = MarkupToken::Kind::Text;
    token.text = DecodeCharacterReferences(m_markup.mid(m_position, end - m_position));
    m_position = end;
}

void MarkupScanner::ReadTag(MarkupToken& token, qsizetype tagEnd)
{
    QStringView inside = m_markup.mid(m_position + 1, tagEnd - m_position - 1).trimmed();
    // The position moves on before the content is parsed, so even a malformed tag is passed in one
    // step.
    m_position = tagEnd + 1;
    token.kind = MarkupToken::Kind::StartTag;
    if (inside.startsWith(u'/')) {
        token.kind = MarkupToken::Kind::EndTag;
        inside = inside.mid(1);
    } else if (inside.endsWith(u'/')) {
        token.kind = MarkupToken::Kind::EmptyTag;
        inside.chop(1);
    }
    qsizetype position = 0;
    while (position < inside.size() && IsNameCharacter(inside[position]))
        ++position;
    token.name = inside.first(position).toString();

    // name="value" or name='value' pairs; anything else is skipped.
    while (position < inside.size()) {
        while (position < inside.size() && !IsNameCharacter(inside[position]))
            ++position;
        const qsizetype nameStart = position;
        while (position < inside.size() && IsNameCharacter(inside[position]))
            ++position;
        const QStringView name = inside.mid(nameStart, position - nameStart);
        while (position < inside.size() && inside[position].isSpace())
            ++position;
        // A name without "=" is dropped, and the scan goes on from where it stopped.
        if (name.isEmpty() || position >= inside.size() || inside[position] != u'=')
            continue;
        ++position;
        while (position < inside.size() && inside[position].isSpace())
            ++position;
        if (position >= inside.size())
            break;
        const QChar quote = inside[position];
        // An unquoted value is then read as a name and dropped: in n=5 type="x" the 5 is passed
        // over and type is still found.
        if (quote != u'"' && quote != u'\'')
            continue;
        // The value ends at the same kind of quote that began it, so "it's" keeps its apostrophe.
        const qsizetype valueEnd = inside.indexOf(quote, position + 1);
        // Without a closing quote the rest of the tag is given up; attributes already read are
        // kept.
        if (valueEnd < 0)
            break;
        token.attributes.append(
            {name.toString(),
             DecodeCharacterReferences(inside.mid(position + 1, valueEnd - position - 1))});
        position = valueEnd + 1;
    }
}
