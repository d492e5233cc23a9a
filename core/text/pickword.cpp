/*
 * Finds a word by walking back from the clicked place to its start, then copying forward from
 * there, with a separate set of stop characters for each direction.
 */
#include "core/text/pickword.h"

namespace {

bool EndsWordBackward(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'\n': case u'\r': case u'\v': case u',': case u';': case u':': case u'?':
    case u'\'': case u'\u201C':
        return true;
    default:
        return false;
    }
}

bool EndsWordForward(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'\n': case u'\r': case u'\v': case u',': case u'.': case u'!': case u';':
    case u':': case u'?':
        return true;
    default:
        return false;
    }
}

// The control's own paragraph and line separators read as line breaks.
QChar Normalised(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? QChar(u'\n') : c;
}

} // namespace

QString PickWordFromWindow(QStringView window, qsizetype clicked)
{
    qsizetype position = qBound<qsizetype>(0, clicked, window.size());
    // Looks at the character before position, so a click on the blank right after a word still
    // picks that word, while a click on the second of two blanks gives an empty string.
    while (position > 0 && !EndsWordBackward(Normalised(window[position - 1])))
        --position;
    QString word;
    for (; position < window.size() && !EndsWordForward(Normalised(window[position])); ++position)
        word.append(window[position]);
    return word;
}
