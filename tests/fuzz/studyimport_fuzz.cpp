/*
 * Imports the fuzzer's bytes as a study document into an empty store. A refusal must leave the
 * store empty; an accepted document must change nothing when imported again and must come through
 * an export into a second store unchanged.
 */
#include "core/study/studyjson.h"
#include "core/study/studystore.h"

#include "fuzz/studycontents.h"

namespace {

const QString Source = QStringLiteral("fuzz.json");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Shared by all inputs of the run; FreshStudy removes the file the input before left there.
    static const QTemporaryDir folder;
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    StudyStore store(FreshStudy(folder, "study.db"));
    try {
        ImportStudy(store, document, Source);
    } catch (const StudyError& error) {
        CheckRefusal(error, store, Source);
        return 0;
    }
    const StudyContents once = Contents(store);
    // Outside the try block on purpose: a document accepted once must be accepted again, so a
    // StudyError from here on is a failure.
    ImportStudy(store, document, Source);
    FuzzCheck(Contents(store) == once, "importing twice is importing once");
    StudyStore copy(FreshStudy(folder, "copy.db"));
    ImportStudy(copy, ExportStudy(store), Source);
    FuzzCheck(Contents(copy) == once, "an export imports as the study it came from");
    return 0;
}
