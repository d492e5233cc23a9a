#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// Splits the XML-like markup of a SWORD entry (OSIS, TEI, ThML) into text
// and tags. Entries are fragments, not documents: tags may open in one verse
// and close in another, so the scanner checks nothing about nesting. Text
// comes out with its character references decoded; a "<" that opens no tag
// is kept as text.

struct MarkupToken {
    enum class Kind { Text, StartTag, EndTag, EmptyTag };

    Kind kind = Kind::Text;
    QString name;                                  // tag name, as written
    QString text;                                  // decoded text of a Text token
    QList<std::pair<QString, QString>> attributes; // decoded values

    // The value of the attribute, or an empty string.
    [[nodiscard]] QString Attribute(QStringView attributeName) const;
    [[nodiscard]] bool HasAttribute(QStringView attributeName) const;
};

class MarkupScanner {
public:
    explicit MarkupScanner(QStringView markup) : m_markup(markup) {}

    // Fills the next token; false when the markup is used up.
    [[nodiscard]] bool Next(MarkupToken& token);

private:
    void ReadText(MarkupToken& token);
    void ReadTag(MarkupToken& token, qsizetype tagEnd);

    QStringView m_markup;
    qsizetype m_position = 0;
};

// Hands the tokens of `markup` in order to the handler's OnText(text),
// OnStartTag(token), OnEndTag(name) and OnEmptyTag(token), and stops early
// when its Finished() turns true.
template <typename Handler>
void WalkMarkup(QStringView markup, Handler& handler)
{
    MarkupScanner scanner(markup);
    MarkupToken token;
    while (!handler.Finished() && scanner.Next(token)) {
        switch (token.kind) {
        case MarkupToken::Kind::Text:
            handler.OnText(token.text);
            break;
        case MarkupToken::Kind::StartTag:
            handler.OnStartTag(token);
            break;
        case MarkupToken::Kind::EndTag:
            handler.OnEndTag(token.name);
            break;
        case MarkupToken::Kind::EmptyTag:
            handler.OnEmptyTag(token);
            break;
        }
    }
}

// "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and numeric references become
// their characters; an unknown reference stays as written.
[[nodiscard]] QString DecodeCharacterReferences(QStringView text);
