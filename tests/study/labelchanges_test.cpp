/*
 * Applies a set of label changes to a study store and checks the verse at hand, another verse and
 * the list of all labels. A change set names labels to rename, labels to delete and the labels the
 * verse shall have afterwards. Renames and deletions reach every bookmark, while the last part
 * concerns one verse.
 */
#include "temporarystudy.h"

#include "core/study/labelchanges.h"

#include <gtest/gtest.h>

namespace {

using LabelChangesTest = TemporaryStudy;

const quint32 John316 = Code(43, 3, 16);
const quint32 Romans58 = Code(45, 5, 8);

// The lists are compared in order, so the labels must be given in the order the store returns
// them.
QList<LabelCount> Counted(std::initializer_list<std::pair<const char*, qint64>> labels)
{
    QList<LabelCount> counts;
    for (const auto& [name, bookmarks] : labels)
        counts.append({QString::fromUtf8(name), bookmarks});
    return counts;
}

TEST_F(LabelChangesTest, RenamesDeletesAndGivesTheVerseExactlyItsLabels)
{
    // Before each case John 3:16 has grace, and Romans 5:8 has grace and love. Renaming grace to
    // love leaves Romans with a single love, so the count is 2, one for each verse.
    const struct {
        const char* what;
        LabelChanges changes;
        QStringList john; // the labels of John 3:16's bookmark afterwards
        QList<LabelCount> labels;
    } cases[] = {
        {"every label taken off: the bookmark stays", {}, {},
         Counted({{"grace", 1}, {"love", 1}})},
        {"a label given", {{}, {}, {"love"}}, {"love"}, Counted({{"grace", 1}, {"love", 2}})},
        {"a new label", {{}, {}, {"grace", "new"}}, {"grace", "new"},
         Counted({{"grace", 2}, {"love", 1}, {"new", 1}})},
        {"renamed, on the verse by its new name", {{{"grace", "mercy"}}, {}, {"mercy"}}, {"mercy"},
         Counted({{"love", 1}, {"mercy", 2}})},
        {"renamed into another: joined", {{{"grace", "love"}}, {}, {"love"}}, {"love"},
         Counted({{"love", 2}})},
        {"renamed to blank: kept", {{{"grace", " "}}, {}, {"grace"}}, {"grace"},
         Counted({{"grace", 2}, {"love", 1}})},
        {"deleted: the bookmarks stay", {{}, {"grace"}, {}}, {}, Counted({{"love", 1}})},
    };
    for (const auto& c : cases) {
        // Every case needs a fresh file; the store of the previous round is already closed here.
        QFile::remove(StudyPath());
        StudyStore store(StudyPath());
        store.AddBookmark(John316, {"grace"});
        store.AddBookmark(Romans58, {"grace", "love"});
        ApplyLabelChanges(store, John316, c.changes);
        EXPECT_TRUE(store.IsBookmarked(John316)) << c.what;
        EXPECT_EQ(store.BookmarkLabels(John316), c.john) << c.what;
        EXPECT_TRUE(store.IsBookmarked(Romans58)) << c.what;
        EXPECT_EQ(store.Labels(), c.labels) << c.what;
    }
}

TEST_F(LabelChangesTest, AVerseWithoutABookmarkGetsOneOnlyForALabel)
{
    StudyStore store(StudyPath());
    // An empty change set asks for no labels, which is no reason to create a bookmark.
    ApplyLabelChanges(store, John316, {});
    EXPECT_FALSE(store.IsBookmarked(John316));
    ApplyLabelChanges(store, John316, {{}, {}, {"grace"}});
    EXPECT_EQ(store.BookmarkLabels(John316), QStringList{"grace"});
}

} // namespace
