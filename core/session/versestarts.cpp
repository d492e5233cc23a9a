#include "core/session/versestarts.h"

#include "core/chapter/passagecopy.h"
#include "core/errors/moduleerror.h"
#include "core/session/textsinuse.h"

namespace {

// Short enough that the navigation pane, which widens to its longest entry,
// leaves the chapter most of the window.
constexpr qsizetype ShownLength = 32;

} // namespace

QString VerseStarts::Of(const OpenTranslation* translation, quint32 code)
{
    if (!translation)
        return {};
    if (translation->code != m_translation) {
        m_starts.clear();
        m_translation = translation->code;
    }
    if (const auto kept = m_starts.constFind(code); kept != m_starts.cend())
        return *kept;
    QString start;
    try {
        start = StartOfWords(
            VerseWordsAsCopied(translation->reader.OpenedModule(), code).value_or(QString()),
            ShownLength);
    } catch (const ModuleError&) {
        // Kept empty: the page of the translation reports its module.
    }
    m_starts.insert(code, start);
    return start;
}

QString StartOfWords(const QString& words, qsizetype length)
{
    const QString simplified = words.simplified();
    if (simplified.size() <= length)
        return simplified;
    const qsizetype lastBlank = simplified.lastIndexOf(u' ', length);
    qsizetype cut = lastBlank > 0 ? lastBlank : length;
    // "world,…" reads as a fault of the text; "world…" does not.
    while (cut > 1 && simplified.at(cut - 1).isPunct())
        --cut;
    return simplified.left(cut) + u'…';
}
