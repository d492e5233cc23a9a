#include "core/text/rtfreader.h"

#include "core/text/rtfcontrolwords.h"
#include "core/text/rtfsyntax.h"
#include "core/text/windows1252.h"

#include <QHash>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A "{" beyond this depth opens no group of its own: format changes inside it
// then last until an enclosing group closes. Real documents nest a handful of
// levels; the cap bounds the memory hostile input can claim per character.
constexpr qsizetype MaxGroupDepth = 1000;

constexpr qint32 DefaultHalfPoints = 24;
constexpr qint32 MaxHalfPoints = 3276; // 1638 points, RichEdit's largest size
constexpr qint32 DefaultRaise = 6;     // half-points of \up and \dn without a parameter
constexpr qint32 LargestCodePoint = 0x10FFFF;

enum class Destination : quint8 { Text, FontTable, ColourTable, Ignored };

struct GroupState {
    CharacterFormat format;
    Destination destination = Destination::Text;
    qint32 unicodeSkip = 1; // \ucN: fallback characters that follow each \uN
};

// The colour-table entry being read: "\red165\green42\blue42;".
struct ColourEntry {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    bool hasComponent = false; // an entry with none is the automatic colour
};

int HexDigitValue(char16_t c)
{
    if (IsDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A character that text can take as it stands: no RTF syntax, no source line
// end, nothing AppendText has to turn into something else.
bool IsPlainText(char16_t c)
{
    switch (c) {
    case u'\\':
    case u'{':
    case u'}':
    case u'\r':
    case u'\n':
    case QChar::ParagraphSeparator:
    case 0xFDD0:
    case 0xFDD1:
        return false;
    default:
        return true;
    }
}

VerticalPosition RaisedBy(qint32 halfPoints)
{
    if (halfPoints > 0)
        return VerticalPosition::Superscript;
    return halfPoints < 0 ? VerticalPosition::Subscript : VerticalPosition::Baseline;
}

qint32 FontSize(std::optional<qint32> parameter)
{
    const qint32 halfPoints = parameter.value_or(DefaultHalfPoints);
    return halfPoints <= 0 ? DefaultHalfPoints : std::min(halfPoints, MaxHalfPoints);
}

} // namespace

class RtfParser {
public:
    RtfParser()
    {
        m_groups.emplace_back(); // the state outside every group
    }

    void Read(QStringView rtf)
    {
        m_rtf = rtf;
        m_position = 0;
        while (m_position < m_rtf.size()) {
            const char16_t c = m_rtf[m_position++].unicode();
            switch (c) {
            case u'{':
                OpenGroup();
                break;
            case u'}':
                CloseGroup();
                break;
            case u'\\':
                ReadControl();
                break;
            case u'\r':
            case u'\n':
                break; // line ends in RTF source mean nothing
            default:
                ReadText(m_position - 1);
            }
        }
    }

    [[nodiscard]] qsizetype Position() const
    {
        return m_finishedCharacters + m_paragraphLength + qsizetype(m_pendingText.size());
    }

    RichDocument Finish()
    {
        EndParagraph();
        return std::move(m_document);
    }

private:
    GroupState& Group() { return m_groups.back(); }

    // The character at `position`, or 0 past the end, which is neither a
    // letter, a digit nor a blank.
    char16_t At(qsizetype position) const
    {
        return position < m_rtf.size() ? m_rtf[position].unicode() : char16_t(0);
    }

    void OpenGroup()
    {
        m_pendingFallback = 0;
        if (qsizetype(m_groups.size()) > MaxGroupDepth) {
            ++m_overflowDepth;
            return;
        }
        m_groups.push_back(Group());
    }

    void CloseGroup()
    {
        m_pendingFallback = 0;
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return;
        }
        if (m_groups.size() == 1)
            return; // a "}" without its "{"
        const Destination closing = Group().destination;
        m_groups.pop_back();
        if (closing == Destination::FontTable)
            CommitFont(); // "{\f1 Verdana}" may end without ";"
        if (closing == Destination::ColourTable && m_colour.hasComponent)
            CommitColour();
        m_formatMayHaveChanged = true;
    }

    // Most of a document is text between control words: copied in one piece
    // while nothing asks to look at each character.
    void ReadText(qsizetype start)
    {
        if (m_pendingFallback > 0 || Group().destination != Destination::Text) {
            if (!TakeFallback())
                Character(m_rtf[start].unicode());
            return;
        }
        qsizetype end = start;
        while (end < m_rtf.size() && IsPlainText(m_rtf[end].unicode()))
            ++end;
        if (end == start) {
            AppendText(m_rtf[start].unicode());
            return;
        }
        SyncPendingFormat();
        m_pendingText.append(m_rtf.utf16() + start, end - start);
        m_position = end;
    }

    // The characters of a \uN fallback are dropped, each letter, escape or
    // control word counting as one; a brace ends the fallback early.
    bool TakeFallback()
    {
        if (m_pendingFallback == 0)
            return false;
        --m_pendingFallback;
        return true;
    }

    void ReadControl()
    {
        if (m_position == m_rtf.size())
            return; // a lone backslash at the end
        if (IsAsciiLetter(At(m_position))) {
            ReadControlWord();
            return;
        }
        ReadControlSymbol(m_rtf[m_position++].unicode());
    }

    void ReadControlWord()
    {
        const qsizetype start = m_position;
        while (IsAsciiLetter(At(m_position)))
            ++m_position;
        const QStringView name = m_rtf.sliced(start, m_position - start);
        const std::optional<qint32> parameter = ReadRtfParameter(m_rtf, m_position);
        if (At(m_position) == u' ')
            ++m_position; // the delimiter belongs to the word
        if (!TakeFallback())
            Apply(LookUpRtfWord(name), parameter);
    }

    void ReadControlSymbol(char16_t symbol)
    {
        if (symbol == u'\'') {
            ReadHexEscape();
            return;
        }
        if (TakeFallback())
            return;
        switch (symbol) {
        case u'\\':
        case u'{':
        case u'}':
            Character(symbol);
            break;
        case u'~':
            Character(u'\u00A0');
            break;
        case u'_':
            Character(u'\u2011');
            break;
        case u'*':
            SetDestination(Destination::Ignored);
            break;
        case u'\r':
        case u'\n':
            Apply({RtfWord::Paragraph}, std::nullopt); // "\" and a line end is \par
            break;
        default:
            break; // \- marks where a word may break; \| \: and others are not shown
        }
    }

    // \'hh: a byte of the document's code page. Fewer than two hex digits
    // make no character.
    void ReadHexEscape()
    {
        int value = 0;
        int digits = 0;
        for (; digits < 2 && HexDigitValue(At(m_position)) >= 0; ++digits)
            value = value * 16 + HexDigitValue(At(m_position++));
        if (!TakeFallback() && digits == 2)
            Character(Windows1252Character(quint8(value)));
    }

    void Apply(RtfWordEntry entry, std::optional<qint32> parameter)
    {
        switch (entry.word) {
        case RtfWord::Character:
            Character(entry.character);
            return;
        case RtfWord::Unicode:
            if (parameter)
                Unicode(*parameter);
            return;
        case RtfWord::UnicodeSkip:
            Group().unicodeSkip = std::max(parameter.value_or(1), 0);
            return;
        case RtfWord::Binary:
            m_position +=
                std::clamp<qsizetype>(parameter.value_or(0), 0, m_rtf.size() - m_position);
            return;
        case RtfWord::FontTable:
            if (StartTable(Destination::FontTable, m_fontTableStarted)) {
                m_fontNumber = 0;
                m_fontName.clear();
            }
            return;
        case RtfWord::ColourTable:
            if (StartTable(Destination::ColourTable, m_colourTableStarted)) {
                m_colours.clear();
                m_colour = {};
            }
            return;
        case RtfWord::IgnoredDestination:
            SetDestination(Destination::Ignored);
            return;
        default:
            break;
        }
        switch (Group().destination) {
        case Destination::Text:
            ApplyToText(entry.word, parameter);
            break;
        case Destination::FontTable:
            if (entry.word == RtfWord::Font) {
                m_fontNumber = parameter.value_or(0);
                m_fontName.clear();
            }
            break;
        case Destination::ColourTable:
            ApplyToColourEntry(entry.word, parameter);
            break;
        case Destination::Ignored:
            break;
        }
    }

    // A destination lasts to the end of its group, so outside every group
    // there is none to start, and nothing inside an ignored group is read.
    bool SetDestination(Destination destination)
    {
        if (m_groups.size() == 1 || Group().destination == Destination::Ignored)
            return false;
        Group().destination = destination;
        return true;
    }

    // A document has one table of each kind, in its header. A later one, such
    // as a damaged verse may carry, is skipped: it must not change the colours
    // or fonts of everything after it.
    bool StartTable(Destination table, bool& started)
    {
        if (started) {
            SetDestination(Destination::Ignored);
            return false;
        }
        started = SetDestination(table);
        return started;
    }

    void ApplyToText(RtfWord word, std::optional<qint32> parameter)
    {
        CharacterFormat& format = Group().format;
        const bool on = parameter.value_or(1) != 0;
        switch (word) {
        case RtfWord::Paragraph:
            EndParagraph();
            return;
        case RtfWord::Bold:
            format.bold = on;
            break;
        case RtfWord::Italic:
            format.italic = on;
            break;
        case RtfWord::Underline:
            format.underline = on;
            break;
        case RtfWord::UnderlineNone:
            format.underline = false;
            break;
        case RtfWord::Plain:
            format = CharacterFormat{};
            break;
        case RtfWord::TextColour:
            format.colour = TableColour(parameter.value_or(0));
            break;
        case RtfWord::BackgroundColour:
            format.background = TableColour(parameter.value_or(0));
            break;
        case RtfWord::Font:
            format.fontFace = m_fonts.value(parameter.value_or(0));
            break;
        case RtfWord::FontSize:
            format.halfPoints = FontSize(parameter);
            break;
        case RtfWord::Superscript:
            format.vertical = VerticalPosition::Superscript;
            break;
        case RtfWord::Subscript:
            format.vertical = VerticalPosition::Subscript;
            break;
        case RtfWord::NoSuperSub:
            format.vertical = VerticalPosition::Baseline;
            break;
        case RtfWord::Up:
            format.vertical = RaisedBy(parameter.value_or(DefaultRaise));
            break;
        case RtfWord::Down:
            format.vertical = RaisedBy(-parameter.value_or(DefaultRaise));
            break;
        default:
            return;
        }
        m_formatMayHaveChanged = true;
    }

    // An index outside the table gives the automatic colour.
    std::optional<ColourValue> TableColour(qint32 index) const
    {
        return index >= 0 && index < m_colours.size() ? m_colours[index] : std::nullopt;
    }

    // Components keep their low eight bits, as ParseRtfColour reads the same
    // definitions from the settings file.
    void ApplyToColourEntry(RtfWord word, std::optional<qint32> parameter)
    {
        const auto component = quint8(parameter.value_or(0));
        switch (word) {
        case RtfWord::Red:
            m_colour.red = component;
            break;
        case RtfWord::Green:
            m_colour.green = component;
            break;
        case RtfWord::Blue:
            m_colour.blue = component;
            break;
        default:
            return;
        }
        m_colour.hasComponent = true;
    }

    void CommitColour()
    {
        m_colours.append(m_colour.hasComponent
                             ? std::optional<ColourValue>(m_colour.red | m_colour.green << 8 |
                                                          m_colour.blue << 16)
                             : std::nullopt);
        m_colour = {};
    }

    void CommitFont()
    {
        const QString face = m_fontName.trimmed();
        if (!face.isEmpty())
            m_fonts.insert(m_fontNumber, face);
        m_fontName.clear();
    }

    void Unicode(qint32 value)
    {
        if (value < 0)
            value += 0x10000; // RTF writes units above 32767 as negative numbers
        if (value < 0 || value > LargestCodePoint) {
            Character(QChar::ReplacementCharacter);
        } else if (value > 0xFFFF) {
            Character(QChar::highSurrogate(value));
            Character(QChar::lowSurrogate(value));
        } else {
            Character(char16_t(value));
        }
        m_pendingFallback = Group().unicodeSkip;
    }

    void Character(char16_t c)
    {
        switch (Group().destination) {
        case Destination::Text:
            AppendText(c);
            break;
        case Destination::FontTable:
            if (c == u';')
                CommitFont();
            else
                m_fontName.append(QChar(c));
            break;
        case Destination::ColourTable:
            if (c == u';')
                CommitColour();
            break;
        case Destination::Ignored:
            break;
        }
    }

    void AppendText(char16_t c)
    {
        switch (c) {
        case u'\n':
        case u'\r':
        case QChar::ParagraphSeparator:
            EndParagraph(); // a text document would break the block here anyway
            return;
        case 0xFDD0: // a text document's frame markers
        case 0xFDD1:
            c = QChar::ReplacementCharacter;
            break;
        default:
            break;
        }
        SyncPendingFormat();
        m_pendingText.push_back(c);
    }

    void SyncPendingFormat()
    {
        if (!m_formatMayHaveChanged)
            return;
        if (Group().format != m_pendingFormat) {
            FlushRun();
            m_pendingFormat = Group().format;
        }
        m_formatMayHaveChanged = false;
    }

    void FlushRun()
    {
        if (m_pendingText.empty())
            return;
        m_runs.push_back(TextRun{QString(reinterpret_cast<const QChar*>(m_pendingText.data()),
                                         qsizetype(m_pendingText.size())),
                                 m_pendingFormat});
        m_paragraphLength += qsizetype(m_pendingText.size());
        m_pendingText.clear(); // keeps its capacity for the next run
    }

    void EndParagraph()
    {
        FlushRun();
        m_document.paragraphs.append(
            RichParagraph{QList<TextRun>(std::make_move_iterator(m_runs.begin()),
                                         std::make_move_iterator(m_runs.end())),
                          Group().format});
        m_runs.clear();
        m_finishedCharacters += m_paragraphLength + 1;
        m_paragraphLength = 0;
    }

    QStringView m_rtf;
    qsizetype m_position = 0;
    std::vector<GroupState> m_groups; // never empty; back() is the current group
    qsizetype m_overflowDepth = 0;    // groups opened beyond MaxGroupDepth
    qint32 m_pendingFallback = 0;     // characters of a \uN fallback still to drop

    QList<std::optional<ColourValue>> m_colours;
    ColourEntry m_colour;
    bool m_colourTableStarted = false;
    bool m_fontTableStarted = false;
    QHash<qint32, QString> m_fonts;
    qint32 m_fontNumber = 0;
    QString m_fontName;

    RichDocument m_document;
    qsizetype m_finishedCharacters = 0; // of the paragraphs in m_document, marks included
    qsizetype m_paragraphLength = 0;    // of m_runs
    std::vector<TextRun> m_runs; // of the paragraph being read; the list is made once at its end
    // Text waiting for the format to change or the paragraph to end, so that
    // equal neighbours become one run without comparing formats per character.
    // One buffer for every run: a run's own string is allocated once, at its
    // final size.
    std::u16string m_pendingText;
    CharacterFormat m_pendingFormat;
    bool m_formatMayHaveChanged = false;
};

RtfReader::RtfReader() : m_parser(std::make_unique<RtfParser>()) {}

RtfReader::~RtfReader() = default;

void RtfReader::Read(QStringView rtf)
{
    m_parser->Read(rtf);
}

qsizetype RtfReader::Position() const
{
    return m_parser->Position();
}

RichDocument RtfReader::Finish()
{
    return m_parser->Finish();
}

RichDocument ReadRtf(QStringView rtf)
{
    RtfReader reader;
    reader.Read(rtf);
    return reader.Finish();
}
