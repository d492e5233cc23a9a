#pragma once

#include "reader/richtext.h"

#include <QStringView>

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
