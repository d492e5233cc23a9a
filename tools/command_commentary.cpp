#include "tools/toolcommands.h"

#include "core/chapter/passagereference.h"
#include "core/errors/errorreport.h"
#include "core/library/modulecatalogue.h"
#include "core/lookup/lookupdocuments.h"
#include "core/lookup/versecommentary.h"
#include "core/modules/commentarymodule.h"
#include "core/modules/modulepassword.h"
#include "core/settings/settings.h"
#include "core/style/readinglook.h"

#include <cstdio>

// versora-tool commentary CODE REF: the comment on a verse as plain text,
// under the verses it covers and the commentary's code, as a copied passage
// is cited: "John 3:1–8 (MHCC)". On the first verse of a book or chapter the
// introduction to it comes first, under its caption, as the page shows it.

int RunCommentaryCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    const std::optional<ModulePlace> place =
        ReadModulePlace(arguments, ModuleKind::Commentary,
                        "versora-tool commentary CODE REF   (REF as \"John 3:16\")", "verse");
    if (!place)
        return 2;
    const quint32 verse = EncodeVerseCode(place->reference);
    std::optional<QString> introduction;
    std::optional<CommentaryEntry> entry;
    try {
        const CommentaryModule commentary =
            CommentaryModule::Open(ModulePath(place->code), ConfiguredModuleKey(settings));
        introduction = commentary.IntroductionBefore(verse);
        entry = commentary.EntryCovering(verse);
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
    ReadingLook look;
    look.Load(settings);
    if (introduction) {
        std::printf("%s\n", qUtf8Printable(IntroductionCaption(verse)));
        PrintAsPlainText(look.Shown().documentHeader + RowTextBody(*introduction));
        std::printf("\n");
    }
    if (!entry) {
        std::fflush(stdout); // the introduction printed, then why no comment follows
        std::fprintf(stderr, "versora-tool: %s has no comment on %s\n", qUtf8Printable(place->code),
                     qUtf8Printable(PassageReference({verse, verse})));
        return 1;
    }
    std::printf("%s (%s)\n", qUtf8Printable(PassageReference({entry->firstVerse, entry->lastVerse})),
                qUtf8Printable(place->code));
    PrintAsPlainText(look.Shown().documentHeader + RowTextBody(entry->text));
    return 0;
}
