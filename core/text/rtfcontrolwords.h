#pragma once

#include <QStringView>

// What the RTF reader does with each control word it knows. Every other word
// is Unknown and ignored, as RTF asks of a reader.
enum class RtfWord : quint8 {
    Unknown,
    Character, // stands for one character, such as \tab or \emdash
    Paragraph, // \par
    // Switches: on without a parameter or with any but 0.
    Bold,
    Italic,
    Underline,        // \ul and its dotted, double, wave ... forms
    UnderlineNone,    // \ulnone
    Plain,            // character format back to the defaults
    TextColour,       // \cfN: colour-table index
    BackgroundColour, // \cbN and \highlightN
    Font,             // \fN: font-table number
    FontSize,         // \fsN, half-points
    Superscript,
    Subscript,
    NoSuperSub,
    Up,          // \upN: raised by N half-points
    Down,        // \dnN
    Unicode,     // \uN
    UnicodeSkip, // \ucN: fallback characters after each \uN
    Binary,      // \binN: N raw characters follow
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    IgnoredDestination, // a group whose content is never shown
};

struct RtfWordEntry {
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0; // for RtfWord::Character
};

[[nodiscard]] RtfWordEntry LookUpRtfWord(QStringView name);
