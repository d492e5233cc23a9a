#include "tools/toolcommands.h"

#include "core/library/furthermodules.h"

#include <cstdio>

bool TakeOption(QStringList& arguments, const char* name, std::optional<QString>& value)
{
    const qsizetype position = arguments.indexOf(QLatin1String(name));
    if (position < 0)
        return true;
    if (position + 1 >= arguments.size()) {
        std::fprintf(stderr, "versora-tool: %s needs a value\n", name);
        return false;
    }
    value = arguments.at(position + 1);
    arguments.remove(position, 2);
    return true;
}

bool TakeModuleDirectoryOption(QStringList& arguments)
{
    std::optional<QString> directory;
    if (!TakeOption(arguments, "--modules", directory))
        return false;
    if (directory) {
        qputenv(ModuleDirectoryVariable, directory->toLocal8Bit());
        ResetProgramDirectoryCache();
    }
    return true;
}

std::optional<QString> KnownTranslationCode(const QString& typed)
{
    for (const ModuleListEntry& translation : TranslationList) {
        if (translation.code.compare(typed, Qt::CaseInsensitive) == 0)
            return translation.code.toString();
    }
    QStringList known;
    for (const ModuleListEntry& translation : TranslationList)
        known.append(translation.code.toString());
    for (const FurtherModule& further : FindFurtherModules(ModuleFolders(), ModuleKind::Bible)) {
        if (further.code.compare(typed, Qt::CaseInsensitive) == 0)
            return further.code;
        known.append(further.code);
    }
    std::fprintf(stderr, "versora-tool: '%s' is not a translation (known: %s)\n",
                 qUtf8Printable(typed), qUtf8Printable(known.join(u' ')));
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
