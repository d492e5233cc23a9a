/*
 * Builds the lists of modules on offer and finds module files. BuildModuleCatalogue looks for each
 * entry of a fixed list in the module folders, leaves out those that are absent or of another
 * kind, then adds the further modules its caller found. ModuleCatalogue stores code and long name
 * together, so one index serves both. ModuleFolders works the folders out from the running
 * program's directory at each call.
 */
#include "core/library/modulecatalogue.h"

#include "core/errors/errorreport.h"
#include "core/modules/moduledatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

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

const std::array<ModuleListEntry, 3> CommentaryList = {{
    {u"MHCC", u"Matthew Henry's Concise Commentary on the Whole Bible"},
    {u"Scofield", u"Scofield Reference Notes, 1917 Edition"},
    {u"TDavid", u"C. H. Spurgeon's Treasury of David"},
}};

// Matches in exact case and across all three lists, whatever the module's kind. The search for
// further modules skips these codes, so a listed module is not added a second time.
bool IsBuiltInModuleCode(QStringView code)
{
    const auto listed = [code](const ModuleListEntry& entry) { return entry.code == code; };
    return std::ranges::any_of(TranslationList, listed) || std::ranges::any_of(DictionaryList, listed)
           || std::ranges::any_of(CommentaryList, listed);
}

namespace {

QString RunningProgramDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (the core's tests) ask the kernel.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// A module of another kind under a code of the list would be offered under
// a name that is not its own.
bool IsOfAnotherKind(const QString& path, ModuleKind wanted)
{
    // A ModuleError from Identify counts as false here, so a damaged module of the list stays in
    // the catalogue, whereas the search for further modules drops such a file.
    try {
        const ModuleKind found = ModuleDatabase::Identify(path).kind;
        if (found == wanted)
            return false;
        ReportMessage(WrongKindError(path, found, wanted).Description());
        return true;
    } catch (const ModuleError&) {
        // No module at all: opening it says what is wrong with it.
        return false;
    }
}

void CheckIndex(qsizetype index, const ModuleCatalogue& catalogue)
{
    // Checked here because QList::at only asserts, and a release build normally drops the
    // assertion.
    if (index < 0 || index >= catalogue.Count())
        throw std::out_of_range("module catalogue index out of range");
}

} // namespace

void ModuleCatalogue::Append(const QString& code, const QString& longName)
{
    m_modules.append({code, longName});
}

QString ModuleCatalogue::Code(qsizetype index) const
{
    CheckIndex(index, *this);
    return m_modules.at(index).code;
}

QString ModuleCatalogue::LongName(qsizetype index) const
{
    CheckIndex(index, *this);
    return m_modules.at(index).longName;
}

QStringList ModuleCatalogue::Codes() const
{
    QStringList codes;
    for (const Module& module : m_modules)
        codes.append(module.code);
    return codes;
}

QStringList ModuleCatalogue::LongNames() const
{
    QStringList names;
    for (const Module& module : m_modules)
        names.append(module.longName);
    return names;
}

QStringList ModuleFolders()
{
    return SearchedModuleFolders(RunningProgramDirectory());
}

QString FirstModuleFolder()
{
    // With no folders, value(0) gives an empty string, where at(0) would be out of range.
    return ModuleFolders().value(0);
}

QString ModulePath(const QString& code)
{
    return FindModuleFile(ModuleFolders(), code);
}

void BuildModuleCatalogue(std::span<const ModuleListEntry> list, ModuleKind kind,
                          ModuleCatalogue& catalogue, const QList<FurtherModule>& further)
{
    // Starting afresh lets a catalogue be rebuilt without keeping its old entries.
    catalogue = ModuleCatalogue{};
    const QStringList folders = ModuleFolders();
    for (const ModuleListEntry& module : list) {
        const QString path = FindModuleFile(folders, module.code.toString());
        if (QFileInfo::exists(path) && !IsOfAnotherKind(path, kind))
            catalogue.Append(module.code.toString(), module.longName.toString());
    }
    // Further modules follow the list in the order given and are not checked for kind, so the
    // caller must pass only those of `kind`.
    for (const FurtherModule& module : further)
        catalogue.Append(module.code, module.longName);
}
