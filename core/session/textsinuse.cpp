/*
 * Opens the catalogue's translations into one list, tracks the one in front by its index, and
 * picks from that list the module for cross references.
 */
#include "core/session/textsinuse.h"

#include "core/errors/errorreport.h"

void TextsInUse::OpenTranslations(const ModuleCatalogue& translations, const ModuleKey& key)
{
    m_translations.clear();
    m_front = 0;
    for (qint32 i = 0; i < translations.Count(); ++i) {
        OpenTranslation& opened = m_translations.emplace_back();
        opened.code = translations.Code(i);
        opened.longName = translations.LongName(i);
        opened.builtIn = IsBuiltInModuleCode(opened.code);
        // The entry is in the list already, so one that fails keeps its place and the indexes
        // still match the catalogue's.
        try {
            opened.reader.OpenModule(ModulePath(opened.code), key);
        } catch (const ModuleError& error) {
            ReportError(error);
        }
    }
}

const OpenTranslation* TextsInUse::TranslationInFront() const
{
    return m_front < m_translations.size() ? &m_translations.at(m_front) : nullptr;
}

void TextsInUse::BringToFront(qsizetype index)
{
    if (index >= 0 && index < m_translations.size())
        m_front = index;
}

std::shared_ptr<const BibleModule> TextsInUse::CrossReferenceSource() const
{
    std::shared_ptr<const BibleModule> further;
    // Goes backwards: with built-in A and B followed by a further C, all opened, C is remembered
    // first, then B is returned.
    for (auto it = m_translations.crbegin(); it != m_translations.crend(); ++it) {
        const std::shared_ptr<const BibleModule>& module = it->reader.Module();
        if (module && it->builtIn)
            return module;
        if (module && !further)
            further = module;
    }
    return further;
}
