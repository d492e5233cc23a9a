#pragma once

#include "core/library/modulefolders.h"
#include "core/modules/moduleformat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

// Which modules are installed. The program knows a fixed list of
// translations and dictionaries by module code and tests, once at start-up,
// whether each one's file lies in one of the module folders
// (library/modulefolders.h). Any further module found there follows the
// modules of its list (library/furthermodules.h).

struct ModuleListEntry {
    QStringView code;
    QStringView longName;
};

// The order of each list is the order of the reader pages and of the
// dictionary menu.
extern const std::array<ModuleListEntry, 10> TranslationList;
extern const std::array<ModuleListEntry, 3> DictionaryList;
// The commentaries Debian ships as SWORD modules, under their SWORD names.
extern const std::array<ModuleListEntry, 3> CommentaryList;

// True when `code` is, exactly, the code of a module of any list.
[[nodiscard]] bool IsBuiltInModuleCode(QStringView code);

// A module found in a module folder beyond the lists.
struct FurtherModule {
    QString code;
    QString longName;

    friend bool operator==(const FurtherModule&, const FurtherModule&) = default;
};

// The installed modules of one kind, in list order: the order of the reader
// pages or of the dictionary menu.
class ModuleCatalogue {
public:
    void Append(const QString& code, const QString& longName);

    [[nodiscard]] qint32 Count() const { return qint32(m_modules.size()); }
    // Both throw std::out_of_range for an index outside 0..Count() - 1.
    [[nodiscard]] QString Code(qsizetype index) const;
    [[nodiscard]] QString LongName(qsizetype index) const;
    [[nodiscard]] QStringList Codes() const;
    [[nodiscard]] QStringList LongNames() const;

private:
    struct Module {
        QString code;
        QString longName;
    };
    QList<Module> m_modules;
};

// The folders modules are looked for in, most preferred first
// (SearchedModuleFolders for the running program). Found anew on each call,
// so a changed VERSORA_MODULE_DIR (a test's folder, the tool's --modules)
// holds from then on and nothing is kept between calls.
[[nodiscard]] QStringList ModuleFolders();

// The first of the module folders, where imports write: VERSORA_MODULE_DIR
// when it is set, the user's module folder for an installed program,
// otherwise the directory of the running program. Empty when it cannot be
// determined.
[[nodiscard]] QString FirstModuleFolder();

// FindModuleFile in the module folders: the module's file in the first
// folder that has it.
[[nodiscard]] QString ModulePath(const QString& code);

// Fills the catalogue afresh with every module of the list whose file (or any
// directory entry of that name) exists in a module folder, then the further
// modules in the order given. A sound module of another kind than `kind`
// under a code of the list is left out, and the user told so
// (ReportMessage, WrongKindError's text); a file that is no module at all
// stays, so that opening it says what is wrong.
void BuildModuleCatalogue(std::span<const ModuleListEntry> list, ModuleKind kind,
                          ModuleCatalogue& catalogue, const QList<FurtherModule>& further = {});
