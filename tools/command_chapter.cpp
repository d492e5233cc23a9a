#include "tools/toolcommands.h"

#include "core/errors/errorreport.h"
#include "core/chapter/biblemodulereader.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/typedreference.h"
#include "core/settings/settings.h"
#include "core/style/readinglook.h"

#include <cstdio>

// versora-tool chapter CODE REF: the chapter as the Bible page would show it,
// as plain text, one verse per line.

int RunChapterCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    if (arguments.size() < 2) {
        std::fputs("usage: versora-tool chapter CODE REF   (REF as \"John 3\" or \"Ps 119\")\n",
                   stderr);
        return 2;
    }
    const std::optional<QString> code = KnownModuleCode(arguments.first(), ModuleKind::Bible);
    if (!code)
        return 2;
    // An unquoted "Song of Solomon 2" arrives as several arguments.
    const QString typed = arguments.mid(1).join(u' ');
    const TypedReference read = ReadTypedReference(typed);
    if (!read.reference) {
        std::fprintf(stderr, "versora-tool: '%s' is not a chapter of the Bible: %s\n",
                     qUtf8Printable(typed), qUtf8Printable(read.problem));
        return 2;
    }
    const Reference reference = *read.reference;

    ReadingLook look;
    look.Load(settings);
    ChapterText chapter;
    try {
        BibleModuleReader reader;
        reader.OpenModule(ModulePath(*code), ConfiguredModuleKey(settings));
        chapter = reader.ReadChapter(look.Shown().documentHeader, reference.book,
                                     reference.chapter);
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
    PrintPlainText(chapter.Document());
    return 0;
}
