#include "tools/toolcommands.h"

#include "core/library/furthermodules.h"
#include "core/library/modulecatalogue.h"
#include "core/lookup/versecomparison.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/typedreference.h"
#include "core/settings/settings.h"

#include <cstdio>
#include <memory>

// versora-tool compare REF: the verse in every installed translation, in
// the order of the reader's tabs, one a line led by its code; a translation
// that lacks the verse says so in its line. One that cannot be read is said
// on standard error, the others are printed, and the exit status is 1.

namespace {

// Each translation's module, opened when its verse is read.
QList<ComparedTranslation> InstalledTranslations(const ModuleKey& key,
                                                 QList<std::shared_ptr<const BibleModule>>& opened)
{
    ModuleCatalogue catalogue;
    BuildCatalogueWithFurtherModules(TranslationList, ModuleKind::Bible, catalogue);
    QList<ComparedTranslation> translations;
    for (qsizetype index = 0; index < catalogue.Count(); ++index) {
        const QString code = catalogue.Code(index);
        translations.append({code, catalogue.LongName(index), [code, key, &opened]() -> const BibleModule& {
                                 opened.append(BibleModule::Open(ModulePath(code), key));
                                 return *opened.last();
                             }});
    }
    return translations;
}

} // namespace

int RunCompareCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    const QString typed = arguments.join(u' ');
    const TypedReference read = ReadTypedReference(typed);
    if (arguments.isEmpty() || !read.reference) {
        std::fprintf(stderr, "usage: versora-tool compare REF   (REF as \"John 3:16\")\n");
        if (!arguments.isEmpty())
            std::fprintf(stderr, "versora-tool: '%s' is not a verse of the Bible: %s\n",
                         qUtf8Printable(typed), qUtf8Printable(read.problem));
        return 2;
    }
    QList<std::shared_ptr<const BibleModule>> opened;
    const QList<ComparedTranslation> translations =
        InstalledTranslations(ConfiguredModuleKey(settings), opened);
    if (translations.isEmpty()) {
        std::fprintf(stderr, "versora-tool: no translation is installed\n");
        return 1;
    }
    int status = 0;
    for (const VerseInTranslation& verse :
         CompareVerse(translations, EncodeVerseCode(*read.reference))) {
        if (!verse.failure.isEmpty()) {
            std::fprintf(stderr, "versora-tool: %s: %s\n", qUtf8Printable(verse.code),
                         qUtf8Printable(verse.failure));
            status = 1;
            continue;
        }
        std::printf("%s %s\n", qUtf8Printable(verse.code),
                    qUtf8Printable(verse.words.value_or(QStringLiteral("(not in this translation)"))));
    }
    return status;
}
