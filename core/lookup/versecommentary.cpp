/*
 * Turns verse codes into RTF bodies from the one chosen commentary. BodyFor decides whether the
 * body shown last still serves; if not, ReadBodyFor composes a new one and opens the module
 * through Module() when first needed. What was shown is remembered in m_shownSpan and
 * m_shownIntroduction. A ModuleError becomes body text and is kept in m_failure until Choose
 * clears it.
 */
#include "core/lookup/versecommentary.h"

#include "core/lookup/lookupdocuments.h"
#include "core/modules/modulepassword.h"
#include "core/settings/settings.h"

namespace {

constexpr qint32 PsalmsBook = 19;

// The heading on a line of its own, as a dictionary entry leads with its
// headword, then `text`.
QString BodyUnderHeading(const QString& heading, const QString& text)
{
    return HeadedSection(heading, text) + u'}';
}

QString VerseHeading(quint32 code)
{
    return PassageReference({code, code});
}

} // namespace

QString IntroductionCaption(quint32 firstVerse)
{
    const Reference verse = DecodeVerseCode(firstVerse);
    const QString book = CitedBookName(verse.book);
    // Chapter 1 stands for the whole book, so an introduction before Psalm 1 is captioned with the
    // book's name and not as a psalm.
    if (verse.chapter == 1)
        return QStringLiteral("Introduction to ") + book;
    // A psalm is a chapter of its own, and is cited as one.
    return QStringLiteral("Introduction to %1 %2")
        .arg(verse.book == PsalmsBook ? QStringLiteral("Psalm") : book)
        .arg(verse.chapter);
}

VerseCommentary::VerseCommentary(const ModuleCatalogue& commentaries, Settings& settings)
    : m_commentaries(commentaries), m_settings(settings)
{
    if (m_commentaries.Count() == 0)
        return;
    const qsizetype saved =
        m_commentaries.Codes().indexOf(m_settings.ReadText(SettingKeys::ChosenCommentary));
    // A saved code that is not in the catalogue gives -1 and falls back to the first commentary.
    // The setting is not rewritten, so the saved choice returns once its module does.
    m_chosen = qint32(saved < 0 ? 0 : saved);
}

void VerseCommentary::Choose(qsizetype index)
{
    if (index < 0 || index >= m_commentaries.Count())
        return;
    m_chosen = qint32(index);
    // The old module, its failure and its span go together. With the span kept, BodyFor could
    // return nothing for a verse inside it and leave the former commentary's text on the page.
    m_module.reset();
    m_failure.clear();
    m_shownSpan.reset();
    m_settings.WriteText(SettingKeys::ChosenCommentary, m_commentaries.Code(index));
}

// With a comment on verses 4 to 7 shown and no introduction, a step from 4 to 5 returns nothing.
// After a message there is no span, so the next verse gets a body again.
std::optional<QString> VerseCommentary::BodyFor(quint32 code)
{
    // A first verse may have an introduction that the verses before it in
    // the same passage do not show.
    const bool sameBody = m_shownSpan && m_shownSpan->first <= code && code <= m_shownSpan->last
                          && !m_shownIntroduction && DecodeVerseCode(code).verse != 1;
    if (sameBody)
        return std::nullopt;
    return ReadBodyFor(code);
}

QString VerseCommentary::ReadBodyFor(quint32 code)
{
    // Cleared first, so that each path ending in a message leaves no span behind.
    m_shownSpan.reset();
    m_shownIntroduction = false;
    if (m_chosen < 0)
        return BodyUnderHeading(
            QStringLiteral("No commentary is installed"),
            EscapeRtf(u"Install a SWORD commentary (such as the package sword-comm-mhcc) and "
                      u"import it with \"versora-tool import MHCC MHCC\", then start the "
                      u"reader again."));
    const QString name = m_commentaries.LongName(m_chosen);
    if (m_failure.isEmpty()) {
        try {
            QString introduction;
            if (const std::optional<QString> text = Module().IntroductionBefore(code)) {
                introduction =
                    HeadedSection(IntroductionCaption(code), *text) + QStringLiteral("\\par ");
                m_shownIntroduction = true;
            }
            if (const std::optional<CommentaryEntry> entry = Module().EntryCovering(code)) {
                m_shownSpan = VerseSpan{entry->firstVerse, entry->lastVerse};
                return introduction + BodyUnderHeading(PassageReference(*m_shownSpan), entry->text);
            }
            // An introduction is still shown when the verse itself has no comment.
            return introduction
                   + BodyUnderHeading(VerseHeading(code),
                                      EscapeRtf(QStringLiteral("No comment on this verse in ") + name));
        } catch (const ModuleError& error) {
            // The module is dropped, and the stored text makes later verses skip the attempt until
            // another Choose.
            m_module.reset();
            m_failure = error.Description();
        }
    }
    return BodyUnderHeading(QStringLiteral("%1 cannot be read").arg(name), EscapeRtf(m_failure));
}

// Needs m_chosen to be a valid index, which ReadBodyFor checks first. The reference holds until
// m_module is reset.
const CommentaryModule& VerseCommentary::Module()
{
    if (!m_module)
        m_module = CommentaryModule::Open(ModulePath(m_commentaries.Code(m_chosen)),
                                          ConfiguredModuleKey(m_settings));
    return *m_module;
}
