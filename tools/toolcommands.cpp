/*
 * Turns typed command arguments into checked values. Options are cut out of the list, so that what
 * remains can be read by position: a module code first, then the words of a reference. A code is
 * looked up in the built-in lists and, failing that, among the further modules of the module
 * folders. The folder option works through an environment variable, so it must be taken before any
 * code is looked up.
 */
#include "tools/toolcommands.h"

#include "core/library/furthermodules.h"
#include "core/scripture/typedreference.h"

#include <cstdio>
#include <span>

bool TakeOption(QStringList& arguments, const char* name, std::optional<QString>& value)
{
    const qsizetype position = arguments.indexOf(QLatin1String(name));
    if (position < 0)
        return true;
    // The next argument is taken as the value whatever it looks like, even another option name.
    if (position + 1 >= arguments.size()) {
        std::fprintf(stderr, "versora-tool: %s needs a value\n", name);
        return false;
    }
    value = arguments.at(position + 1);
    // Only the first occurrence goes: "--mode any KJV" leaves "KJV", while a repeated option stays
    // in the list.
    arguments.remove(position, 2);
    return true;
}

bool TakeModuleDirectoryOption(QStringList& arguments)
{
    std::optional<QString> directory;
    if (!TakeOption(arguments, "--modules", directory))
        return false;
    if (directory)
        qputenv(ModuleDirectoryVariable, directory->toLocal8Bit());
    return true;
}

namespace {

std::span<const ModuleListEntry> BuiltInList(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Bible:
        return TranslationList;
    case ModuleKind::Dictionary:
    case ModuleKind::Lexicon:
        return DictionaryList;
    case ModuleKind::Commentary:
        return CommentaryList;
    }
    return {};
}

const char* KindNoun(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Bible:
        return "translation";
    case ModuleKind::Dictionary:
    case ModuleKind::Lexicon:
        return "dictionary";
    case ModuleKind::Commentary:
        return "commentary";
    }
    return "";
}

// The code of `codes` that is `typed` in any case, the first of them.
std::optional<QString> CodeTyped(const QStringList& codes, const QString& typed)
{
    for (const QString& code : codes) {
        if (code.compare(typed, Qt::CaseInsensitive) == 0)
            return code;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> KnownModuleCode(const QString& typed, ModuleKind kind)
{
    QStringList known;
    for (const ModuleListEntry& entry : BuiltInList(kind))
        known.append(entry.code.toString());
    // A built-in code wins over a further module of the same code, and no folder is searched for
    // it.
    if (std::optional<QString> builtIn = CodeTyped(known, typed))
        return builtIn;
    // Only the files named like the code are opened: the others would cost
    // a search on a further module more than the search, and are needed only
    // to list what is known.
    const QList<FurtherModule> named = FindFurtherModulesCoded(ModuleFolders(), kind, typed);
    if (!named.isEmpty())
        return named.first().code;
    // Reached only when the code is refused: the full search just completes the list in the
    // message.
    for (const FurtherModule& further : FindFurtherModules(ModuleFolders(), kind))
        known.append(further.code);
    std::fprintf(stderr, "versora-tool: '%s' is not a %s (known: %s)\n", qUtf8Printable(typed),
                 KindNoun(kind), qUtf8Printable(known.join(u' ')));
    return std::nullopt;
}

std::optional<SearchMode> SearchModeNamed(const QString& name)
{
    if (name == u"every")
        return SearchMode::EveryWord;
    if (name == u"any")
        return SearchMode::AnyWords;
    if (name == u"phrase")
        return SearchMode::Phrase;
    return std::nullopt;
}

std::optional<ModulePlace> ReadModulePlace(const QStringList& arguments, ModuleKind kind,
                                           const char* usage, const char* place)
{
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    // The code is checked before the reference, so when both are wrong only the code is reported.
    // KnownModuleCode has already printed why, hence the silent return.
    const std::optional<QString> code = KnownModuleCode(arguments.first(), kind);
    if (!code)
        return std::nullopt;
    const QString typed = arguments.mid(1).join(u' ');
    const TypedReference read = ReadTypedReference(typed);
    if (!read.reference) {
        std::fprintf(stderr, "versora-tool: '%s' is not a %s of the Bible: %s\n",
                     qUtf8Printable(typed), place, qUtf8Printable(read.problem));
        return std::nullopt;
    }
    return ModulePlace{*code, *read.reference};
}
