#include "core/lookup/lookupdocuments.h"

#include <initializer_list>

namespace {

// Ends bold and switches to colour 2; the second blank is the visible one.
constexpr QStringView EntrySeparator = u"\\b0\\cf2  ";
constexpr QStringView NotFoundText = u"not found in dictionary";
constexpr QStringView NoDictionaryText = u"No dictionary is installed.";

// The pieces in order, then the "}" that closes the header's group.
QString Document(std::initializer_list<QStringView> pieces)
{
    QString document;
    for (QStringView piece : pieces)
        document += piece;
    document += u'}';
    return document;
}

} // namespace

QString EscapeRtf(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            escaped += u'\\';
        escaped += character;
    }
    return escaped;
}

QString DictionaryDocumentOpening(const QString& header)
{
    return header + QStringLiteral("\\cf1\\b ");
}

QString DictionaryEntryDocument(const QString& header, const QString& code, const QString& text)
{
    return Document({DictionaryDocumentOpening(header), code, EntrySeparator, text});
}

QString DictionaryNotFoundDocument(const QString& header, QStringView word)
{
    return Document({DictionaryDocumentOpening(header), EscapeRtf(word), EntrySeparator,
                     NotFoundText});
}

QString NoDictionaryDocument(const QString& header, QStringView word)
{
    return Document({DictionaryDocumentOpening(header), EscapeRtf(word), EntrySeparator,
                     NoDictionaryText});
}

QString LexiconNotFoundDocument(const QString& header, QStringView number)
{
    return Document({header, EscapeRtf(number), EntrySeparator, NotFoundText});
}

QString RowTextDocument(const QString& header, const QString& text)
{
    return Document({header, text});
}
