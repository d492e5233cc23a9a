#include "core/search/searchfolding.h"

#include <algorithm>

namespace {

// The length of the character at `i`: two units for a surrogate pair.
qsizetype CharacterLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
}

QString FoldCharacter(QStringView character)
{
    // ASCII is its own decomposition: only its case changes.
    if (character.size() == 1 && character.front().unicode() < 0x80)
        return QString(character.front().toCaseFolded());
    QString folded;
    const QString decomposed = character.toString().normalized(QString::NormalizationForm_KD);
    for (qsizetype i = 0; i < decomposed.size(); i += CharacterLength(decomposed, i)) {
        const QStringView unit = QStringView(decomposed).sliced(i, CharacterLength(decomposed, i));
        const char32_t codePoint =
            unit.size() == 2 ? QChar::surrogateToUcs4(unit[0], unit[1]) : unit[0].unicode();
        if (!QChar::isMark(codePoint))
            folded += unit.toString().toCaseFolded();
    }
    return folded;
}

} // namespace

QString FoldForSearch(QStringView text)
{
    // Most verses of most translations are ASCII: their folding is their
    // lower case, and needs no positions.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? text.toString().toLower() : FoldKeepingPositions(text).text;
}

FoldedText FoldKeepingPositions(QStringView text)
{
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.origins.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        const QString character = FoldCharacter(text.sliced(i, length));
        folded.text += character;
        for (qsizetype unit = 0; unit < character.size(); ++unit)
            folded.origins.append(i);
        i += length;
    }
    folded.origins.append(text.size());
    return folded;
}
