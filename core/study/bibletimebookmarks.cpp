#include "core/study/bibletimebookmarks.h"

#include "core/scripture/typedreference.h"
#include "core/study/studystore.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Why a file cannot be imported.
struct Unreadable {
    QString why;
};

struct BibleTimeBookmark {
    quint32 verseCode = 0;
    QString label; // empty outside any folder
    QString note;
};

// Everything the file holds, read before anything is stored.
struct BookmarksFile {
    QList<BibleTimeBookmark> bookmarks;
    qint64 skipped = 0;
};

// SWORD writes a verse key as "Book C:V"; a range's end ("John 3:16-18")
// goes, the bookmark belongs to its first verse. Requiring the chapter and
// the verse keeps out a dictionary's keys, which may be book names.
std::optional<quint32> VerseOfKey(const QString& key)
{
    static const QRegularExpression verseKey(
        QStringLiteral(R"(^\s*(\S.*?)\s*(\d{1,4}):(\d{1,4})(?:\s*-.*)?$)"));
    const QRegularExpressionMatch match = verseKey.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    const TypedReference read = ReadTypedReference(
        QStringLiteral("%1 %2:%3").arg(match.captured(1), match.captured(2), match.captured(3)));
    if (!read.reference || !IsCanonVerse(*read.reference))
        return std::nullopt;
    return EncodeVerseCode(*read.reference);
}

QString Attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// The description, after the title when the person named the bookmark;
// BibleTime's own title is "KEY (MODULE)".
QString NoteOf(const QXmlStreamAttributes& attributes)
{
    const QString description = Attribute(attributes, "description").trimmed();
    const QString title = Attribute(attributes, "title").trimmed();
    const QString moduleSuffix = QStringLiteral(" (%1)").arg(Attribute(attributes, "modulename"));
    if (title.isEmpty() || title.endsWith(moduleSuffix) || description.contains(title))
        return description;
    return description.isEmpty() ? title : title + u'\n' + description;
}

QString LabelOf(const QStringList& folders)
{
    QStringList named = folders;
    named.removeAll(QString());
    return named.join(u'/');
}

BookmarksFile ReadBookmarksFile(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement() || xml.name() != u"SwordBookmarks")
        throw Unreadable{xml.hasError() ? QStringLiteral("it is not XML (%1 at line %2)")
                                              .arg(xml.errorString())
                                              .arg(xml.lineNumber())
                                        : QStringLiteral("it is no BibleTime bookmarks file")};
    BookmarksFile file;
    // The caption of each open element that is a folder, empty for others.
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && !open.isEmpty())
            open.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const bool folder = xml.name() == u"Folder";
        open.append(folder ? Attribute(attributes, "caption").trimmed() : QString());
        if (xml.name() != u"Bookmark")
            continue;
        if (const std::optional<quint32> code = VerseOfKey(Attribute(attributes, "key")))
            file.bookmarks.append({*code, LabelOf(open), NoteOf(attributes)});
        else
            ++file.skipped;
    }
    if (xml.hasError())
        throw Unreadable{QStringLiteral("it is not well-formed XML (%1 at line %2)")
                             .arg(xml.errorString())
                             .arg(xml.lineNumber())};
    return file;
}

} // namespace

BibleTimeImport ImportBibleTimeBookmarks(StudyStore& store, const QByteArray& document,
                                         const QString& source)
{
    BookmarksFile file;
    try {
        file = ReadBookmarksFile(document);
    } catch (const Unreadable& unreadable) {
        throw ImportRefusal(source, unreadable.why);
    }
    BibleTimeImport counts{file.bookmarks.size(), 0, file.skipped};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.ImportAsOneChange([&] {
        for (const BibleTimeBookmark& bookmark : file.bookmarks) {
            store.MergeBookmark(
                {bookmark.verseCode, now,
                 bookmark.label.isEmpty() ? QStringList() : QStringList{bookmark.label}});
            if (!bookmark.note.isEmpty()) {
                store.MergeNote({bookmark.verseCode, bookmark.note, now});
                ++counts.notes;
            }
        }
    });
    return counts;
}
