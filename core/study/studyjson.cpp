/*
 * Writes the study as a JSON document and merges such a document back into a store. An import runs
 * in two stages: ReadDocument checks the envelope and ReadItems turns each list into plain structs
 * through ItemReader, then MergeItems stores them as one change. The first problem found while
 * reading is thrown as Unreadable and becomes a StudyError in ImportStudy, before the store has
 * been touched.
 */
#include "core/study/studyjson.h"

#include "core/scripture/osisreference.h"
#include "core/study/studystore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString TimeText(const QDateTime& time)
{
    // Milliseconds are kept because the store's merge rules compare times at that precision; with
    // whole seconds, an item exported and read back would seem older than itself.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The counterpart of ItemReader::VerseCode, which turns the text back into a code.
QString ReferenceText(quint32 verseCode)
{
    return OsisReference(DecodeVerseCode(verseCode));
}

QJsonArray BookmarksArray(const StudyStore& store)
{
    QJsonArray array;
    for (const Bookmark& bookmark : store.Bookmarks(BookmarkOrder::Canon))
        array.append(
            QJsonObject{{QStringLiteral("reference"), ReferenceText(bookmark.verseCode)},
                        {QStringLiteral("created"), TimeText(bookmark.created)},
                        {QStringLiteral("labels"), QJsonArray::fromStringList(bookmark.labels)}});
    return array;
}

QJsonArray NotesArray(const StudyStore& store)
{
    QJsonArray array;
    for (const Note& note : store.Notes())
        array.append(QJsonObject{{QStringLiteral("reference"), ReferenceText(note.verseCode)},
                                 {QStringLiteral("text"), note.text},
                                 {QStringLiteral("modified"), TimeText(note.modified)}});
    return array;
}

QJsonArray HighlightsArray(const StudyStore& store)
{
    QJsonArray array;
    for (const VerseHighlight& highlight : store.VerseHighlights())
        array.append(QJsonObject{{QStringLiteral("reference"), ReferenceText(highlight.verseCode)},
                                 {QStringLiteral("colour"), HighlightColourName(highlight.colour)},
                                 {QStringLiteral("created"), TimeText(highlight.created)}});
    return array;
}

QJsonArray WordHighlightsArray(const StudyStore& store)
{
    QJsonArray array;
    for (const WordHighlight& highlight : store.WordHighlights())
        array.append(QJsonObject{{QStringLiteral("reference"), ReferenceText(highlight.verseCode)},
                                 {QStringLiteral("translation"), highlight.translation},
                                 {QStringLiteral("firstWord"), highlight.firstWord},
                                 {QStringLiteral("lastWord"), highlight.lastWord},
                                 {QStringLiteral("colour"), HighlightColourName(highlight.colour)},
                                 {QStringLiteral("created"), TimeText(highlight.created)}});
    return array;
}

// Why a document cannot be imported.
struct Unreadable {
    // A clause without a full stop, since ImportRefusal sets it in the middle of its own sentence.
    QString why;
};

// The document's items, all read before any is stored.
struct StudyItems {
    QStringList labels;
    QList<Bookmark> bookmarks;
    QList<Note> notes;
    QList<VerseHighlight> highlights;
    QList<WordHighlight> wordHighlights;
};

// One item of a list, which names itself in every problem.
class ItemReader {
public:
    // toObject gives an empty object for a value of another type, so the members can be set first
    // and the type is checked in the body. A reader that has been constructed therefore holds a
    // real object.
    ItemReader(const QJsonValue& value, const QString& name)
        : m_object(value.toObject()), m_name(name)
    {
        if (!value.isObject())
            Refuse(QStringLiteral("is not an object"));
    }

    // Being noreturn, it lets the methods below use a value straight after the check that would
    // have refused it. A second note without its text gives: notes entry 2 has no text "text".
    [[noreturn]] void Refuse(const QString& why) const { throw Unreadable{m_name + u' ' + why}; }

    [[nodiscard]] QString Text(const QString& key) const
    {
        // A missing key gives an undefined value, which is no string, so it is refused just as a
        // number would be. An empty string passes; callers that need more check it themselves.
        const QJsonValue value = m_object.value(key);
        if (!value.isString())
            Refuse(QStringLiteral("has no text \"%1\"").arg(key));
        return value.toString();
    }

    [[nodiscard]] quint32 VerseCode() const
    {
        const QString text = Text(QStringLiteral("reference"));
        const std::optional<Reference> reference = ReadOsisReference(text);
        if (!reference)
            Refuse(QStringLiteral("has \"%1\", which is no verse in OSIS form such as John.3.16")
                       .arg(text));
        return EncodeVerseCode(*reference);
    }

    [[nodiscard]] QDateTime Time(const QString& key) const
    {
        // An export writes the time in UTC, with a year of four digits.
        const QDateTime time = QDateTime::fromString(Text(key), Qt::ISODateWithMs).toUTC();
        // The year is checked after the conversion to UTC, so a time late on the last day of 9999
        // with an offset west of Greenwich falls into year 10000 and is refused.
        if (!time.isValid() || time.date().year() < 1 || time.date().year() > 9999)
            Refuse(QStringLiteral("has no time \"%1\" in ISO 8601 form").arg(key));
        return time;
    }

    [[nodiscard]] HighlightColour Colour() const
    {
        const QString name = Text(QStringLiteral("colour"));
        const std::optional<HighlightColour> colour = HighlightColourNamed(name);
        if (!colour)
            Refuse(QStringLiteral("has the colour \"%1\", which is none of yellow, green, blue, "
                                  "pink and orange")
                       .arg(name));
        return *colour;
    }

    // JSON numbers arrive as doubles. The range is tested before the cast because converting a
    // double that does not fit a qint32 is undefined; the comparison after it then refuses
    // fractions: 3.0 passes, 3.5 differs from 3 and does not.
    [[nodiscard]] qint32 WordNumber(const QString& key) const
    {
        const QJsonValue value = m_object.value(key);
        const double number = value.toDouble(0);
        if (!value.isDouble() || number < 1 || number > 100000 || number != qint32(number))
            Refuse(QStringLiteral("has no word number \"%1\"").arg(key));
        return qint32(number);
    }

    // A bookmark without the key "labels" has no labels. Blank names are refused here because the
    // store would meet them with std::invalid_argument in the middle of the merge, instead of a
    // StudyError that names the entry.
    [[nodiscard]] QStringList Labels() const
    {
        QStringList labels;
        for (const QJsonValue label : m_object.value(QStringLiteral("labels")).toArray()) {
            if (!label.isString() || label.toString().trimmed().isEmpty())
                Refuse(QStringLiteral("has a label that is no name"));
            labels.append(label.toString());
        }
        return labels;
    }

private:
    QJsonObject m_object;
    QString m_name;
};

// The entries of the array `key`, each read by `read`.
template <typename Item, typename Read>
QList<Item> ReadList(const QJsonObject& document, const QString& key, Read read)
{
    // A missing list counts as an empty one, while null is present without being an array and is
    // refused.
    const QJsonValue value = document.value(key);
    if (!value.isUndefined() && !value.isArray())
        throw Unreadable{QStringLiteral("\"%1\" is not a list").arg(key)};
    QList<Item> items;
    const QJsonArray array = value.toArray();
    // Entries are counted from 1 for the user, so index 0 of "notes" is called "notes entry 1".
    for (qsizetype i = 0; i < array.size(); ++i)
        items.append(
            read(ItemReader(array.at(i), QStringLiteral("%1 entry %2").arg(key).arg(i + 1))));
    return items;
}

WordHighlight ReadWordHighlight(const ItemReader& item)
{
    // Braced initialisation evaluates its parts from left to right, so of several bad fields the
    // one listed first here is reported.
    WordHighlight highlight{item.VerseCode(),
                            item.Text(QStringLiteral("translation")),
                            item.WordNumber(QStringLiteral("firstWord")),
                            item.WordNumber(QStringLiteral("lastWord")),
                            item.Colour(),
                            item.Time(QStringLiteral("created"))};
    if (highlight.translation.trimmed().isEmpty())
        item.Refuse(QStringLiteral("names no translation"));
    // Both ends are included, so 4 to 4 is one word and passes, while 5 to 3 is refused.
    if (highlight.lastWord < highlight.firstWord)
        item.Refuse(QStringLiteral("ends before it begins"));
    return highlight;
}

QJsonObject ReadDocument(const QByteArray& document)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (json.isNull())
        throw Unreadable{QStringLiteral("it is not JSON (%1 at byte %2)")
                             .arg(error.errorString())
                             .arg(error.offset)};
    // A document whose top level is an array gives an empty object here and is then refused for
    // its missing format.
    const QJsonObject object = json.object();
    if (object.value(QStringLiteral("format")).toString() != StudyExportFormat)
        throw Unreadable{QStringLiteral("it is no \"%1\" export").arg(StudyExportFormat)};
    // toInt gives 0 for a version that is missing, not a number or not whole, and 0 lies below the
    // accepted range. With StudyExportVersion at 1, a document of version 2 is refused as well.
    const int version = object.value(QStringLiteral("version")).toInt(0);
    if (version < 1 || version > StudyExportVersion)
        throw Unreadable{QStringLiteral("it is of version %1, and this Versora reads version %2")
                             .arg(object.value(QStringLiteral("version")).toVariant().toString())
                             .arg(StudyExportVersion)};
    return object;
}

// Follows the same rule for names as ItemReader::Labels, but the entries are bare strings and not
// objects, so the problem is thrown without an entry number.
QStringList ReadLabelNames(const QJsonObject& document)
{
    const QJsonValue value = document.value(QStringLiteral("labels"));
    if (!value.isUndefined() && !value.isArray())
        throw Unreadable{QStringLiteral("\"labels\" is not a list")};
    QStringList labels;
    for (const QJsonValue label : value.toArray()) {
        if (!label.isString() || label.toString().trimmed().isEmpty())
            throw Unreadable{QStringLiteral("\"labels\" holds an entry that is no name")};
        labels.append(label.toString());
    }
    return labels;
}

// The lists are read in a fixed order and the first throw ends the reading, so one problem is
// reported even if several lists have some.
StudyItems ReadItems(const QJsonObject& document)
{
    StudyItems items;
    items.labels = ReadLabelNames(document);
    items.bookmarks =
        ReadList<Bookmark>(document, QStringLiteral("bookmarks"), [](const ItemReader& item) {
            return Bookmark{item.VerseCode(), item.Time(QStringLiteral("created")), item.Labels()};
        });
    items.notes = ReadList<Note>(document, QStringLiteral("notes"), [](const ItemReader& item) {
        return Note{item.VerseCode(), item.Text(QStringLiteral("text")),
                    item.Time(QStringLiteral("modified"))};
    });
    items.highlights = ReadList<VerseHighlight>(
        document, QStringLiteral("highlights"), [](const ItemReader& item) {
            return VerseHighlight{item.VerseCode(), item.Colour(),
                                  item.Time(QStringLiteral("created"))};
        });
    items.wordHighlights =
        ReadList<WordHighlight>(document, QStringLiteral("wordHighlights"), ReadWordHighlight);
    return items;
}

void MergeItems(StudyStore& store, const StudyItems& items)
{
    // Merging a bookmark makes the labels it carries, so this list matters for the labels that no
    // bookmark has.
    for (const QString& label : items.labels)
        store.AddLabel(label);
    for (const Bookmark& bookmark : items.bookmarks)
        store.MergeBookmark(bookmark);
    for (const Note& note : items.notes)
        store.MergeNote(note);
    for (const VerseHighlight& highlight : items.highlights)
        store.MergeVerseHighlight(highlight);
    for (const WordHighlight& highlight : items.wordHighlights)
        store.MergeWordHighlight(highlight);
}

} // namespace

// The lists come from the store in verse order and the labels by name, so two exports of an
// unchanged study differ only in the time under "exported".
QByteArray ExportStudy(const StudyStore& store)
{
    // The bookmark counts are dropped, since they follow from the labels that each bookmark lists.
    QStringList labels;
    for (const LabelCount& label : store.Labels())
        labels.append(label.name);
    const QJsonObject document{
        {QStringLiteral("format"), StudyExportFormat.toString()},
        {QStringLiteral("version"), StudyExportVersion},
        {QStringLiteral("exported"), TimeText(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("labels"), QJsonArray::fromStringList(labels)},
        {QStringLiteral("bookmarks"), BookmarksArray(store)},
        {QStringLiteral("notes"), NotesArray(store)},
        {QStringLiteral("highlights"), HighlightsArray(store)},
        {QStringLiteral("wordHighlights"), WordHighlightsArray(store)}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

StudyCounts ImportStudy(StudyStore& store, const QByteArray& document, const QString& source)
{
    // Declared outside the try block because the merge and the counts below need it. The merge
    // stays outside too, so that what the store throws passes through as it is and is not reported
    // as a refusal.
    StudyItems items;
    try {
        items = ReadItems(ReadDocument(document));
    } catch (const Unreadable& unreadable) {
        throw ImportRefusal(source, unreadable.why);
    }
    store.ImportAsOneChange([&] { MergeItems(store, items); });
    // These count what the document holds and not what changed, so a second import returns the
    // same numbers. Both kinds of highlight share one count: 2 of verses and 3 of words give 5.
    return {items.bookmarks.size(), items.notes.size(),
            items.highlights.size() + items.wordHighlights.size()};
}
