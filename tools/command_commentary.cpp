#include "tools/toolcommands.h"

#include "core/chapter/passagereference.h"
#include "core/errors/errorreport.h"
#include "core/library/modulecatalogue.h"
#include "core/lookup/lookupdocuments.h"
#include "core/modules/commentarymodule.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/typedreference.h"
#include "core/settings/settings.h"
#include "core/style/readinglook.h"

#include <cstdio>

// versora-tool commentary CODE REF: the comment on a verse as plain text,
// under the verses it covers and the commentary's code, as a copied passage
// is cited: "John 3:1–8 (MHCC)".

int RunCommentaryCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    if (arguments.size() < 2) {
        std::fputs("usage: versora-tool commentary CODE REF   (REF as \"John 3:16\")\n", stderr);
        return 2;
    }
    const std::optional<QString> code = KnownModuleCode(arguments.first(), ModuleKind::Commentary);
    if (!code)
        return 2;
    const QString typed = arguments.mid(1).join(u' ');
    const TypedReference read = ReadTypedReference(typed);
    if (!read.reference) {
        std::fprintf(stderr, "versora-tool: '%s' is not a verse of the Bible: %s\n",
                     qUtf8Printable(typed), qUtf8Printable(read.problem));
        return 2;
    }
    const quint32 verse = EncodeVerseCode(*read.reference);
    std::optional<CommentaryEntry> entry;
    try {
        entry = CommentaryModule::Open(ModulePath(*code), ConfiguredModuleKey(settings))
                    .EntryCovering(verse);
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
    if (!entry) {
        std::fprintf(stderr, "versora-tool: %s has no comment on %s\n", qUtf8Printable(*code),
                     qUtf8Printable(PassageReference({verse, verse})));
        return 1;
    }
    std::printf("%s (%s)\n", qUtf8Printable(PassageReference({entry->firstVerse, entry->lastVerse})),
                qUtf8Printable(*code));
    ReadingLook look;
    look.Load(settings);
    PrintAsPlainText(look.Shown().documentHeader + RowTextBody(entry->text));
    return 0;
}
