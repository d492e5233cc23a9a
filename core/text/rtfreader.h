#pragma once

#include "core/text/richtext.h"

#include <QStringView>

#include <memory>

// Reads the RTF that the program shows (the document header, stored verse and
// dictionary text, the lookup documents) into paragraphs of styled runs.
//
// Understood: groups, each restoring the character format of its enclosing
// group; \b \i \ul (and its forms) \ulnone \plain \cfN \cbN \highlightN \fN
// \fsN \super \sub \nosupersub \upN \dnN; \par, \line (U+2028), \tab and the
// named typographic characters; the control symbols \\ \{ \} \~ \_ and \-
// (dropped); \'hh in code page 1252 whatever \ansicpg says; \uN with \ucN;
// the colour table (an entry without components is the automatic colour) and
// the font table. Paragraph formatting is not kept, so \pard has nothing to
// reset. {\* ...}, \stylesheet, \info, \pict, headers, footers and the like
// are skipped; \binN skips its data. Unknown control words are ignored, and
// characters outside ASCII are text, as the modules store them.
//
// Never fails: unbalanced braces, a control word cut off by the end, huge
// numbers and deep nesting give whatever text can be recovered. Time and
// memory grow linearly with the input's length.
[[nodiscard]] RichDocument ReadRtf(QStringView rtf);

class RtfParser;

// ReadRtf in pieces: the pieces read one after the other give what their
// concatenation gives, provided no piece ends inside a control word or a
// \binN's data. Between pieces the reader tells how far the text has come,
// so a caller that assembles a document knows where each piece landed.
class RtfReader {
public:
    RtfReader();
    ~RtfReader();
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    void Read(QStringView rtf);
    // The position the next character of text will take, counted as
    // RichDocument counts.
    [[nodiscard]] qsizetype Position() const;
    // Ends the last paragraph and hands over the document; the reader is
    // spent.
    [[nodiscard]] RichDocument Finish();

private:
    std::unique_ptr<RtfParser> m_parser;
};
