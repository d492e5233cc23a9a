/*
 * Copies a module in one pass: the kind is settled, a writer is opened, and one of three importers
 * reads the source into memory, converts it entry by entry and hands the results to the writer.
 * The importers fill in the counts they know; the row count comes from the writer. Errors are
 * thrown through all of this, so Finish is reached only after a complete import.
 */
#include "tools/import/swordimport.h"

#include "core/modules/passwordverifier.h"
#include "core/scripture/canon.h"
#include "tools/import/commentaryintroductions.h"
#include "tools/import/dictionaryentry.h"
#include "tools/import/osisverse.h"
#include "tools/modulewriter/modulewriter.h"

namespace {

ImportSummary ImportBible(const SwordLibrary& library, const ImportRequest& request,
                          const ImportProgress& progress, ModuleWriter& writer)
{
    // Tested before the read, so that a module in other markup fails at once rather than after a
    // pass through all its verses.
    if (request.source.sourceType.compare(u"OSIS", Qt::CaseInsensitive) != 0)
        throw ImportError(QStringLiteral("%1 is written in %2; only OSIS Bibles can be imported")
                              .arg(request.source.name, request.source.sourceType));
    const SwordBible bible = library.ReadBible(request.source.name, progress.reading);
    ImportSummary summary{ModuleKind::Bible, 0, 0, bible.joinedVerses};
    qsizetype index = 0;
    for (qint32 book = 1; book <= BookCount; ++book) {
        for (qint32 chapter = 1; chapter <= CanonTable[book - 1].chapterCount; ++chapter) {
            for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse) {
                const Reference reference{book, chapter, verse};
                // ReadBible gives one list for each verse of the canon, in canon order, and throws
                // if their number differs. The index therefore keeps step with the three loops: 0
                // is the first verse of book 1, 1 the second.
                const QStringList& entries = bible.verses[index++];
                const StoredVerse stored = ConvertVerse(reference, entries);
                // A verse the source lacks is written too, so the rows stay those of the canon; it
                // is merely counted below.
                writer.AddVerse(EncodeVerseCode(reference), stored.text, stored.words,
                                stored.strongsNumbers);
                if (entries.isEmpty())
                    ++summary.emptyVerses;
                if (index % 1000 == 0)
                    progress.writing(index, TotalVerseCount);
            }
        }
    }
    // The loop reports at multiples of 1000, for 31,102 verses last at 31,000; this call brings
    // the display to the end.
    progress.writing(index, TotalVerseCount);
    return summary;
}

ImportSummary ImportEntries(const SwordLibrary& library, const ImportRequest& request,
                            const ImportProgress& progress, ModuleWriter& writer)
{
    // TargetKind has let through just lexicons and dictionaries to this function, so whatever is
    // not a lexicon is a dictionary.
    const bool lexicon = request.source.kind == SwordModuleKind::Lexicon;
    const QList<SwordEntry> entries =
        lexicon ? library.ReadLexicon(request.source.name, progress.reading)
                : library.ReadDictionary(request.source.name, progress.reading);
    qsizetype done = 0;
    for (const SwordEntry& entry : entries) {
        // Both kinds share one conversion and differ in the key alone. ReadLexicon makes its keys
        // from integers, so the conversion to a number below cannot fail.
        const QString text = ConvertDictionaryEntry(entry.markup);
        if (lexicon)
            writer.AddEntry(entry.key.toLongLong(), text);
        else
            writer.AddEntry(entry.key, text);
        if (++done % 1000 == 0)
            progress.writing(done, entries.size());
    }
    progress.writing(done, entries.size());
    return {lexicon ? ModuleKind::Lexicon : ModuleKind::Dictionary, 0, 0, 0};
}

ImportSummary ImportCommentary(const SwordLibrary& library, const ImportRequest& request,
                               const ImportProgress& progress, ModuleWriter& writer)
{
    if (request.source.sourceType.compare(u"OSIS", Qt::CaseInsensitive) != 0)
        throw ImportError(
            QStringLiteral("%1 is written in %2; only OSIS commentaries can be imported")
                .arg(request.source.name, request.source.sourceType));
    const SwordCommentary commentary = library.ReadCommentary(request.source.name, progress.reading);
    // Introductions alone do not suffice: a module that has them but no comment on a verse is
    // refused as well.
    if (commentary.comments.isEmpty())
        throw ImportError(QStringLiteral("libsword reads no comment from %1").arg(request.source.name));
    ImportSummary summary{ModuleKind::Commentary, 0, 0, 0};
    summary.versesOutsideTheCanon = commentary.versesOutsideTheCanon;
    qsizetype done = 0;
    for (const SwordComment& comment : commentary.comments) {
        // A comment on three linked verses is one call with three verse codes, and adds three to
        // coveredVerses.
        writer.AddComment(comment.verses, ConvertCommentaryEntry(comment.markup));
        summary.coveredVerses += comment.verses.size();
        if (++done % 500 == 0)
            progress.writing(done, commentary.comments.size());
    }
    const QList<StoredIntroduction> introductions = ConvertIntroductions(commentary.introductions);
    for (const StoredIntroduction& introduction : introductions)
        writer.AddIntroduction(introduction.firstVerse, introduction.text);
    // Counts the converted list, which is what was written, not the list that was read.
    summary.introductions = introductions.size();
    progress.writing(done, commentary.comments.size());
    return summary;
}

// The switch has no default, so that a compiler can warn when a new kind is not handled; such a
// value would reach the throw below.
ModuleKind TargetKind(const SwordModuleInfo& source)
{
    switch (source.kind) {
    case SwordModuleKind::Bible:
        return ModuleKind::Bible;
    case SwordModuleKind::Lexicon:
        return ModuleKind::Lexicon;
    case SwordModuleKind::Dictionary:
        return ModuleKind::Dictionary;
    case SwordModuleKind::Commentary:
        return ModuleKind::Commentary;
    case SwordModuleKind::Unsupported:
        break;
    }
    throw ImportError(
        QStringLiteral("%1 is neither a Bible nor a lexicon, dictionary or commentary")
            .arg(source.name));
}

} // namespace

ImportSummary ImportSwordModule(const SwordLibrary& library, const ImportRequest& request,
                                const ImportProgress& progress)
{
    // Comes before the writer is made, so an unsupported kind throws before there is any output to
    // deal with.
    const ModuleKind kind = TargetKind(request.source);
    ModuleWriter writer(kind, request.path,
                        {request.source.name, request.source.version, request.source.description},
                        MakePasswordVerifier(request.password));
    ImportSummary summary = kind == ModuleKind::Bible ? ImportBible(library, request, progress, writer)
                            : kind == ModuleKind::Commentary
                                ? ImportCommentary(library, request, progress, writer)
                                : ImportEntries(library, request, progress, writer);
    // The importers leave rows at 0, because the writer does the counting for all kinds.
    summary.rows = writer.RowCount();
    writer.Finish();
    return summary;
}
