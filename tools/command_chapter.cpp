/*
 * Arguments are settled before anything is opened, and the same settings then supply both the
 * look, whose header goes to the reader, and the module key. The status is 2 for unusable
 * arguments, 1 for a module that cannot be read and 0 after printing.
 */
#include "tools/toolcommands.h"

#include "core/errors/errorreport.h"
#include "core/chapter/biblemodulereader.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"
#include "core/settings/settings.h"
#include "core/style/readinglook.h"

#include <cstdio>

// versora-tool chapter CODE REF: the chapter as the Bible page would show it,
// as plain text, one verse per line.

int RunChapterCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    const std::optional<ModulePlace> place = ReadModulePlace(
        arguments, ModuleKind::Bible,
        "versora-tool chapter CODE REF   (REF as \"John 3\" or \"Ps 119\")", "chapter");
    if (!place)
        return 2;
    const Reference reference = place->reference;

    ReadingLook look;
    look.Load(settings);
    // Declared outside the try block, so printing starts only once the whole chapter has been
    // read.
    ChapterText chapter;
    try {
        BibleModuleReader reader;
        reader.OpenModule(ModulePath(place->code), ConfiguredModuleKey(settings));
        chapter = reader.ReadChapter(look.Shown().documentHeader, reference.book,
                                     reference.chapter);
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
    PrintPlainText(chapter.Document());
    return 0;
}
