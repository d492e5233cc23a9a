#pragma once

#include <QByteArray>
#include <QString>

class StudyStore;

// BibleTime's bookmarks file (bookmarks.xml in its folder, ~/.bibletime/ or
// ~/.local/share/bibletime/), so that a person can move over:
//
//   <SwordBookmarks syntaxVersion="1">
//     <Folder caption="Gospel">
//       <Folder caption="Love">
//         <Bookmark key="John 3:16" modulename="KJV" moduledescription="..."
//                   description="the person's text" title="John 3:16 (KJV)"/>
//       </Folder>
//     </Folder>
//   </SwordBookmarks>
//
// A bookmark's folders become one label, their captions joined by "/"
// ("Gospel/Love"); one outside any folder gets none. Its description,
// when it has one, becomes the verse's note, after its title when the
// person gave it one (BibleTime's own is "KEY (MODULE)"). The key of a
// Bible or a commentary is "Book C:V" with the English book name, read as a
// typed reference; any other key (a dictionary's word, a book's chapter) or
// a verse our canon lacks is skipped and counted.

struct BibleTimeImport {
    qint64 bookmarks = 0; // read and merged
    qint64 notes = 0;     // of those, with a description
    qint64 skipped = 0;   // not on a verse of the canon
};

// Merges the bookmarks as StudyStore's Merge rules do, after a backup of a
// study that holds anything, as one change, so that importing the file
// twice is importing it once. A file that is not such XML changes nothing:
// StudyError names `source` and the problem.
BibleTimeImport ImportBibleTimeBookmarks(StudyStore& store, const QByteArray& document,
                                         const QString& source);
