/*
 * Knows which translations and dictionaries the program can offer and works out which of them are
 * present on disk. The module directory comes from an environment variable or, failing that, from
 * the program's own location, and is remembered after the first success. Building a catalogue
 * tests one path per listed module and keeps the names of those that exist.
 */
#include "scripture/modulecatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

// The order here is the order of the entries in the built catalogue.
const std::array<ModuleListEntry, 10> TranslationList = {{
    {u"KJV", u"King James Bible"},
    {u"WEB", u"World English Bible"},
    {u"BBE", u"Bible in Basic English"},
    {u"ESV", u"English Standard Version"},
    {u"ACV", u"A Conservative Version"},
    {u"AKJV", u"American King James Version"},
    {u"ASV", u"American Standard Version (1901)"},
    {u"BWE", u"Bible in Worldwide English"},
    {u"UKJV", u"Updated King James Version"},
    {u"Webster", u"Webster Bible"},
}};

const std::array<ModuleListEntry, 3> DictionaryList = {{
    {u"Easton", u"Easton Bible Dictionary"},
    {u"KJVD", u"King James Bible Dictionary"},
    {u"Smith", u"Smith's Bible Dictionary"},
}};

namespace {

// An empty optional means that no directory has been determined yet.
std::optional<QString>& CachedProgramDirectory()
{
    static std::optional<QString> cache;
    return cache;
}

QString RunningProgramDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (the core's tests) ask the kernel.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// The count and the list are separate members, so an index must lie below both.
void CheckIndex(qsizetype index, const ModuleCatalogue& catalogue)
{
    if (index < 0 || index >= catalogue.count || index >= catalogue.codes.size())
        throw std::out_of_range("module catalogue index out of range");
}

} // namespace

QString ModuleCatalogue::Code(qsizetype index) const
{
    CheckIndex(index, *this);
    return codes.at(index);
}

QString ModuleCatalogue::LongName(qsizetype index) const
{
    CheckIndex(index, *this);
    return longNames.at(index);
}

// Created empty on first use; it holds nothing until BuildModuleCatalogue has filled it.
ModuleCatalogue& TranslationCatalogue()
{
    static ModuleCatalogue catalogue;
    return catalogue;
}

ModuleCatalogue& DictionaryCatalogue()
{
    static ModuleCatalogue catalogue;
    return catalogue;
}

// On failure the argument keeps its value and nothing is cached, so the next call tries again.
// After a success, a change of the environment variable has no effect until the cache is reset.
bool GetProgramDirectory(QString& directory)
{
    std::optional<QString>& cache = CachedProgramDirectory();
    if (!cache) {
        const QString configured = qEnvironmentVariable(ModuleDirectoryVariable);
        // A variable that is set but empty counts as not set.
        const QString found = configured.isEmpty() ? RunningProgramDirectory() : configured;
        if (found.isEmpty())
            return false;
        cache = found;
    }
    directory = *cache;
    return true;
}

void ResetProgramDirectoryCache()
{
    CachedProgramDirectory().reset();
}

QString ModulePath(const QString& code)
{
    QString directory;
    GetProgramDirectory(directory);
    return ModulePath(directory, code);
}

QString ModulePath(const QString& directory, const QString& code)
{
    return directory + u'/' + code + ModuleExtension.toString();
}

// Appends to what the catalogue already holds, so it expects an empty one. Both lists grow
// together, which keeps a code and its long name at the same index.
void BuildModuleCatalogue(std::span<const ModuleListEntry> list, ModuleCatalogue& catalogue)
{
    for (const ModuleListEntry& module : list) {
        if (QFileInfo::exists(ModulePath(module.code.toString()))) {
            catalogue.longNames.append(module.longName.toString());
            catalogue.codes.append(module.code.toString());
        }
    }
    catalogue.count = qint32(catalogue.longNames.size());
}
