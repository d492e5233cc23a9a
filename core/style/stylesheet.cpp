#include "core/style/stylesheet.h"

#include "core/style/colourscheme.h"

#include "core/settings/profile.h"
#include "core/scripture/leadinginteger.h"

#include <QRegularExpression>

namespace {

const QString FontSection = QStringLiteral("Font");
const QLatin1String DefaultFontFace("Verdana");
constexpr qint32 DefaultFontSize = 24;

// The low eight bits of the leading integer, however many digits it has.
ColourValue LowByteOfLeadingInteger(QStringView text)
{
    QStringView integer = LeadingInteger(text);
    const bool negative = integer.startsWith(u'-');
    if (negative || integer.startsWith(u'+'))
        integer = integer.sliced(1);
    ColourValue value = 0;
    for (const QChar digit : integer)
        value = (value * 10 + (digit.unicode() - u'0')) & 0xFF;
    return negative ? -value & 0xFF : value;
}

// A substring that forgives a negative start or length and a range past the end.
QStringView ForgivingMid(QStringView text, qsizetype start, qsizetype length)
{
    start = qMax<qsizetype>(start, 0);
    length = qMax<qsizetype>(length, 0);
    if (start >= text.size())
        return {};
    return text.mid(start, qMin(length, text.size() - start));
}

QString FormatColour(ColourValue colour)
{
    return QStringLiteral("\\red%1\\green%2\\blue%3")
        .arg(colour & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 3, 10, QLatin1Char('0'));
}

// An empty entry of the colour table is RTF's automatic colour, the
// control's own text colour: a choice, and harmless in the header.
QString ReadColourTableEntry(const char* key, const QString& defaultValue)
{
    const QString entry = GetProfileString(FontSection, QLatin1String(key), defaultValue);
    return entry.isEmpty() || IsRtfColour(entry) ? entry : defaultValue;
}

ColourValue ReadDisplayColour(const char* key, ColourValue defaultValue)
{
    const QString colour =
        GetProfileString(FontSection, QLatin1String(key), FormatColour(defaultValue));
    return IsRtfColour(colour) ? ParseRtfColour(colour) : defaultValue;
}

// Read as text, so that a number beyond 32 bits counts as out of range
// rather than as whatever its low 32 bits make.
qint32 ReadFontSize()
{
    const QString text =
        GetProfileString(FontSection, QStringLiteral("size"), QString::number(DefaultFontSize));
    bool isNumber = false;
    const qint64 size = LeadingInteger(text).toLongLong(&isNumber);
    return isNumber && size >= SmallestFontSize && size <= LargestFontSize ? qint32(size)
                                                                           : DefaultFontSize;
}

// The font table ends a face name at ";", and no escape keeps one in it.
bool IsUsableFontFace(QStringView face)
{
    return !face.contains(u';');
}

QString ReadFontFace()
{
    const QString face = GetProfileString(FontSection, QStringLiteral("fontface"), DefaultFontFace);
    return IsUsableFontFace(face) ? face : QString(DefaultFontFace);
}

// The font table reads braces and backslashes as RTF, so they go in as the
// control symbols that stand for themselves.
QString FontTableName(const QString& face)
{
    if (!IsUsableFontFace(face))
        return DefaultFontFace;
    QString escaped;
    escaped.reserve(face.size());
    for (const QChar c : face) {
        if (c == u'\\' || c == u'{' || c == u'}')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

} // namespace

StyleSheet& SharedStyleSheet()
{
    static StyleSheet styleSheet;
    return styleSheet;
}

ColourValue ParseRtfColour(const QString& text)
{
    const qsizetype green = text.indexOf(QLatin1String("\\green"));
    const qsizetype blue = text.indexOf(QLatin1String("\\blue"));
    const ColourValue red = LowByteOfLeadingInteger(ForgivingMid(text, 4, green - 4));
    const ColourValue greenValue =
        LowByteOfLeadingInteger(ForgivingMid(text, green + 6, blue - green - 6));
    const ColourValue blueValue =
        LowByteOfLeadingInteger(ForgivingMid(text, blue + 5, text.size()));
    return red | greenValue << 8 | blueValue << 16;
}

bool IsRtfColour(QStringView text)
{
    static const QRegularExpression shape(
        QStringLiteral("\\A\\\\red([0-9]{1,3})\\\\green([0-9]{1,3})\\\\blue([0-9]{1,3})\\z"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    for (int component = 1; component <= 3; ++component) {
        if (match.capturedView(component).toInt() > 255)
            return false;
    }
    return true;
}

void LoadStyleSheet()
{
    StyleSheet& sheet = SharedStyleSheet();
    const ColourSet& defaults = ColoursOf(ColourScheme::Light);
    sheet.strong = ReadColourTableEntry("strong", defaults.strong);
    sheet.footnote = ReadColourTableEntry("footnote", defaults.footnote);
    sheet.fontface = ReadFontFace();
    sheet.size = ReadFontSize();
    sheet.normal = ReadColourTableEntry("normal", defaults.normal);
    sheet.verse = ReadColourTableEntry("verse", defaults.verse);
    sheet.crossref = ReadColourTableEntry("crossref", defaults.crossref);
    sheet.verseColour = ParseRtfColour(sheet.verse);
    sheet.background = ReadDisplayColour("background", defaults.background);
    sheet.ActiveVerse = ReadDisplayColour("ActiveVerse", defaults.ActiveVerse);
    sheet.HighLight = ReadDisplayColour("HighLight", defaults.HighLight);
    sheet.SearchHighLight = ReadDisplayColour("SearchHighLight", defaults.SearchHighLight);
}

void BuildDocumentHeader()
{
    StyleSheet& sheet = SharedStyleSheet();
    sheet.documentHeader = DocumentHeaderOf(sheet);
}

QString DocumentHeaderOf(const StyleSheet& sheet)
{
    // The colours and the size go in as they stand: LoadStyleSheet let only
    // the checked shapes in. The face may come from the font dialog as well.
    const ColourSet& fixed = ColoursOf(sheet.scheme);
    const auto text = [](const char* ascii) { return QLatin1String(ascii); };
    return text("{\\rtf1{\\colortbl;  ") + sheet.verse + text("; ") + sheet.normal + text(";  ")
           + sheet.strong + text("; ") + sheet.footnote + text(";  ") + sheet.crossref + text("; ")
           + fixed.wordsOfJesus + text("; ") + fixed.blue + text("; ") + fixed.black
           + text(";}{\\fonttbl {\\f1 ") + FontTableName(sheet.fontface) + text(";} {\\f2 ")
           + FontTableName(sheet.fontface) + text(";}}\\f1\\fs") + QString::number(sheet.size)
           + u' ';
}

void SaveStyleSheet()
{
    const StyleSheet& sheet = SharedStyleSheet();
    WriteProfileString(FontSection, QStringLiteral("strong"), sheet.strong);
    WriteProfileString(FontSection, QStringLiteral("footnote"), sheet.footnote);
    WriteProfileString(FontSection, QStringLiteral("fontface"), sheet.fontface);
    WriteProfileInt(FontSection, QStringLiteral("size"), sheet.size);
    WriteProfileString(FontSection, QStringLiteral("normal"), sheet.normal);
    WriteProfileString(FontSection, QStringLiteral("verse"), sheet.verse);
    WriteProfileString(FontSection, QStringLiteral("crossref"), sheet.crossref);
    WriteProfileString(FontSection, QStringLiteral("background"), FormatColour(sheet.background));
    WriteProfileString(FontSection, QStringLiteral("ActiveVerse"), FormatColour(sheet.ActiveVerse));
    WriteProfileString(FontSection, QStringLiteral("HighLight"), FormatColour(sheet.HighLight));
    WriteProfileString(FontSection, QStringLiteral("SearchHighLight"),
                       FormatColour(sheet.SearchHighLight));
}
