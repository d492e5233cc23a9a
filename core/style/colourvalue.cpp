/*
 * Checks, reads and writes colours in RTF notation. IsRtfColour is the strict test, ParseRtfColour
 * takes any text and reports no error, and FormatRtfColour writes a padded form that passes the
 * strict test.
 */
#include "core/style/colourvalue.h"

#include "core/scripture/leadinginteger.h"

#include <QRegularExpression>

namespace {

// The low eight bits of the leading integer, however many digits it has.
ColourValue LowByteOfLeadingInteger(QStringView text)
{
    QStringView integer = LeadingInteger(text);
    const bool negative = integer.startsWith(u'-');
    if (negative || integer.startsWith(u'+'))
        integer = integer.sliced(1);
    ColourValue value = 0;
    // Masking at each step keeps the value from overflowing and doesn't alter the low byte: 300
    // runs through 3 and 30 to 44, which is 300 - 256.
    for (const QChar digit : integer)
        value = (value * 10 + (digit.unicode() - u'0')) & 0xFF;
    // The unsigned negation wraps round, so -1 gives 255.
    return negative ? -value & 0xFF : value;
}

// A substring that forgives a negative start or length and a range past the end.
QStringView ForgivingMid(QStringView text, qsizetype start, qsizetype length)
{
    start = qMax<qsizetype>(start, 0);
    length = qMax<qsizetype>(length, 0);
    if (start >= text.size())
        return {};
    // Comparing with what is left of the text avoids adding start and length.
    return text.mid(start, qMin(length, text.size() - start));
}

} // namespace

bool IsRtfColour(QStringView text)
{
    // Unlike "$", "\z" doesn't let a line break at the end pass.
    static const QRegularExpression shape(
        QStringLiteral("\\A\\\\red([0-9]{1,3})\\\\green([0-9]{1,3})\\\\blue([0-9]{1,3})\\z"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    for (int component = 1; component <= 3; ++component) {
        // At most three digits were matched, so toInt can't overflow; this turns away 256 to 999.
        if (match.capturedView(component).toInt() > 255)
            return false;
    }
    return true;
}

ColourValue ParseRtfColour(QStringView text)
{
    const qsizetype green = text.indexOf(QLatin1String("\\green"));
    const qsizetype blue = text.indexOf(QLatin1String("\\blue"));
    // The offsets 4, 6 and 5 are the lengths of "\red", "\green" and "\blue". In
    // "\red0\green100\blue0" green is 5 and blue 14, so the middle number starts at 11 and has 3
    // characters.
    const ColourValue red = LowByteOfLeadingInteger(ForgivingMid(text, 4, green - 4));
    const ColourValue greenValue =
        LowByteOfLeadingInteger(ForgivingMid(text, green + 6, blue - green - 6));
    const ColourValue blueValue =
        LowByteOfLeadingInteger(ForgivingMid(text, blue + 5, text.size()));
    return red | greenValue << 8 | blueValue << 16;
}

QString FormatRtfColour(ColourValue colour)
{
    return QStringLiteral("\\red%1\\green%2\\blue%3")
        .arg(colour & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 3, 10, QLatin1Char('0'));
}
