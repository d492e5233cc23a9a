#include "tools/toolcommands.h"

#include "core/modules/biblemodule.h"
#include "core/errors/errorreport.h"
#include "core/modules/modulepassword.h"
#include "core/lookup/lookupdocuments.h"
#include "core/lookup/lookupword.h"
#include "core/lookup/wordlookup.h"
#include "core/library/furthermodules.h"
#include "core/settings/settings.h"
#include "core/style/readinglook.h"

#include <cstdio>

// versora-tool lookup WORD [--book N] [--dictionary CODE]: what the Lookup
// page shows for a double-clicked word, as plain text.

namespace {

constexpr char Usage[] = "usage: versora-tool lookup WORD [--book N] [--dictionary CODE]\n";

// Installed while it lives: prints like the default sink and remembers that
// something failed, since the lookup reports its database errors instead of
// throwing them.
class RememberingErrorSink final : public ErrorSink {
public:
    RememberingErrorSink() { SetErrorSink(this); }
    ~RememberingErrorSink() override { SetErrorSink(nullptr); }
    RememberingErrorSink(const RememberingErrorSink&) = delete;
    RememberingErrorSink& operator=(const RememberingErrorSink&) = delete;

    void Show(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
        m_failed = true;
    }
    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

struct LookupOptions {
    QString word;
    qint32 book = 1;
    QString dictionary; // empty: the first installed one
};

std::optional<LookupOptions> ParseLookupOptions(QStringList arguments)
{
    std::optional<QString> book;
    std::optional<QString> dictionary;
    if (!TakeOption(arguments, "--book", book) || !TakeOption(arguments, "--dictionary", dictionary))
        return std::nullopt;
    if (arguments.size() != 1) {
        std::fputs(Usage, stderr);
        return std::nullopt;
    }
    LookupOptions options;
    options.word = arguments.first();
    if (dictionary) {
        const std::optional<QString> code = KnownModuleCode(*dictionary, ModuleKind::Dictionary);
        if (!code)
            return std::nullopt;
        options.dictionary = *code;
    }
    if (book) {
        bool isNumber = false;
        options.book = book->toInt(&isNumber);
        if (!isNumber || options.book < 1 || options.book > BookCount) {
            std::fprintf(stderr, "versora-tool: --book takes a book number from 1 to %d\n",
                         BookCount);
            return std::nullopt;
        }
    }
    return options;
}

// Makes the dictionary of a known code current, as the page's menu would.
bool ChooseNamedDictionary(WordLookup& lookup, const ModuleCatalogue& catalogue,
                           const QString& code)
{
    const qsizetype index = catalogue.Codes().indexOf(code);
    if (index >= 0) {
        lookup.ChooseDictionary(index);
        return true;
    }
    std::fprintf(stderr, "versora-tool: the dictionary '%s' is not installed (installed: %s)\n",
                 qUtf8Printable(code),
                 qUtf8Printable(catalogue.Count() == 0 ? QStringLiteral("none")
                                                       : catalogue.Codes().join(u' ')));
    return false;
}

// Cross references are read from the Bible module the reader opens last:
// the last installed translation.
std::shared_ptr<const BibleModule> OpenVerseModule(Settings& settings)
{
    ModuleCatalogue translations;
    BuildCatalogueWithFurtherModules(TranslationList, ModuleKind::Bible, translations);
    if (translations.Count() == 0) {
        std::fputs("versora-tool: no Bible module is installed to read the verse from\n", stderr);
        return nullptr;
    }
    return BibleModule::Open(ModulePath(translations.Code(translations.Count() - 1)),
                             ConfiguredModuleKey(settings));
}

// What the look-up did not find, when its body says so: the page shows
// such a body, but a script needs the failure in the status. Read off the
// body, so that the tool and the page cannot disagree about it.
std::optional<QString> WhatWasNotFound(const LookupOptions& options, const WordLookup& lookup,
                                       const ModuleCatalogue& dictionaries, const QString& body)
{
    switch (KindOfLookupWord(options.word)) {
    case LookupKind::StrongsNumber: {
        const QString number = StrongsNumberOf(options.word).value_or(options.word);
        if (body == LexiconNotFoundBody(number))
            return QStringLiteral("the %1 lexicon has no entry %2")
                .arg(LexiconCode(options.book), number);
        break;
    }
    case LookupKind::CrossReference: {
        const CrossReferenceTarget target = ParseCrossReference(options.word);
        if (target.kind == CrossReferenceTarget::Kind::OutsideCanon)
            return QStringLiteral("%1 names no verse of the Bible").arg(options.word);
        if (body == RowTextBody({}))
            return QStringLiteral("%1 could not be read").arg(ReferenceLabel(target.reference));
        break;
    }
    case LookupKind::DictionaryWord:
        if (body == DictionaryNotFoundBody(options.word))
            return QStringLiteral("the dictionary %1 has no entry beginning with '%2'")
                .arg(dictionaries.Code(lookup.CurrentDictionary()), options.word);
        break;
    case LookupKind::TooShort:
        break;
    }
    return std::nullopt;
}

} // namespace

int RunLookupCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    const std::optional<LookupOptions> options = ParseLookupOptions(arguments);
    if (!options)
        return 2;
    ModuleCatalogue dictionaries;
    BuildCatalogueWithFurtherModules(DictionaryList, ModuleKind::Dictionary, dictionaries);
    ReadingLook look;
    look.Load(settings);
    WordLookup lookup(dictionaries, settings);
    lookup.Initialise();
    // A known dictionary that is missing is a module missing, as for the
    // other commands.
    if (!options->dictionary.isEmpty()
        && !ChooseNamedDictionary(lookup, dictionaries, options->dictionary))
        return 1;

    if (KindOfLookupWord(options->word) == LookupKind::DictionaryWord
        && dictionaries.Count() == 0) {
        std::fputs("versora-tool: No dictionary is installed.\n", stderr);
        return 1;
    }

    RememberingErrorSink errors;
    if (KindOfLookupWord(options->word) == LookupKind::CrossReference) {
        std::shared_ptr<const BibleModule> verseModule;
        try {
            verseModule = OpenVerseModule(settings);
        } catch (const ModuleError& error) {
            ReportError(error);
        }
        if (!verseModule)
            return 1;
        lookup.SetVerseModule(std::move(verseModule));
    }
    const std::optional<QString> body = lookup.OnLookupWord(options->word, options->book);
    if (!body) {
        std::fprintf(stderr,
                     "versora-tool: nothing to show for '%s' (too short, incomplete, or its "
                     "lexicon is not installed)\n",
                     qUtf8Printable(options->word));
        return 1;
    }
    // The error is on standard error already; a half-made document is no
    // answer.
    if (errors.Failed())
        return 1;
    if (const std::optional<QString> missing =
            WhatWasNotFound(*options, lookup, dictionaries, *body)) {
        std::fprintf(stderr, "versora-tool: %s\n", qUtf8Printable(*missing));
        return 1;
    }
    PrintAsPlainText(look.Shown().documentHeader + *body);
    return 0;
}
