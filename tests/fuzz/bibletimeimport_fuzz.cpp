#include "core/study/bibletimebookmarks.h"
#include "core/study/studystore.h"

#include "fuzz/studycontents.h"

namespace {

const QString Source = QStringLiteral("fuzz.xml");

} // namespace

// BibleTime's bookmarks file: a bad one is refused with its problem and
// changes nothing; a good one adds no more than it counts, and a second
// import changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    StudyStore store(FreshStudy(folder, "study.db"));
    BibleTimeImport counts;
    try {
        counts = ImportBibleTimeBookmarks(store, document, Source);
    } catch (const StudyError& error) {
        CheckRefusal(error, store, Source);
        return 0;
    }
    const StudyContents once = Contents(store);
    FuzzCheck(once.bookmarks.size() <= counts.bookmarks && once.notes.size() <= counts.notes,
              "an import adds no more than it counts");
    ImportBibleTimeBookmarks(store, document, Source);
    FuzzCheck(Contents(store) == once, "importing twice is importing once");
    return 0;
}
