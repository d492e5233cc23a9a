#include "core/study/studyjson.h"
#include "core/study/studystore.h"

#include "fuzz/fuzzcheck.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

struct StudyContents {
    QList<Bookmark> bookmarks;
    QList<Note> notes;
    QList<VerseHighlight> highlights;
    QList<WordHighlight> words;
    QList<LabelCount> labels;

    friend bool operator==(const StudyContents& a, const StudyContents& b)
    {
        const auto sameLabels = [](const LabelCount& x, const LabelCount& y) {
            return x.name == y.name && x.bookmarks == y.bookmarks;
        };
        return a.bookmarks == b.bookmarks && a.notes == b.notes && a.highlights == b.highlights &&
               a.words == b.words &&
               std::equal(a.labels.begin(), a.labels.end(), b.labels.begin(), b.labels.end(),
                          sameLabels);
    }
};

StudyContents Contents(const StudyStore& store)
{
    return {store.Bookmarks(BookmarkOrder::Canon), store.Notes(), store.VerseHighlights(),
            store.WordHighlights(), store.Labels()};
}

const QString Source = QStringLiteral("fuzz.json");

// A fresh study file for each input, so one input cannot hide another's
// items.
QString FreshStudy(const QTemporaryDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile::remove(path);
    QDir(folder.filePath(QStringLiteral("backups"))).removeRecursively();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    StudyStore store(FreshStudy(folder, "study.db"));
    try {
        ImportStudy(store, document, Source);
    } catch (const StudyError& error) {
        FuzzCheck(error.Message().startsWith(QStringLiteral("'fuzz.json' cannot be imported: ")),
                  "a document that cannot be imported is named with its problem");
        FuzzCheck(store.Counts().Empty(), "a document that cannot be imported changes nothing");
        return 0;
    }
    const StudyContents once = Contents(store);
    ImportStudy(store, document, Source);
    FuzzCheck(Contents(store) == once, "importing twice is importing once");
    StudyStore copy(FreshStudy(folder, "copy.db"));
    ImportStudy(copy, ExportStudy(store), Source);
    FuzzCheck(Contents(copy) == once, "an export imports as the study it came from");
    return 0;
}
