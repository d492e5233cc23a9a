/*
 * Reads and changes the user's study (bookmarks, notes and highlights) from the command line. The
 * entry point at the end takes the --file option, finds the handler for the first remaining word
 * in a table, opens one store and passes it on with the rest of the words. Handlers remove their
 * options first and then count what is left, so that order matters. Results go to standard output
 * and complaints to standard error. The status is 2 for arguments that make no sense, 1 for a
 * file, study or module that fails, and 0 otherwise.
 */
#include "tools/toolcommands.h"

#include "core/chapter/passagecopy.h"
#include "core/errors/errorreport.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/osisreference.h"
#include "core/scripture/typedreference.h"
#include "core/search/searchtext.h"
#include "core/settings/settings.h"
#include "core/study/bibletimebookmarks.h"
#include "core/study/studydocument.h"
#include "core/study/studyfolder.h"
#include "core/study/studyjson.h"
#include "core/study/studystore.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

// How much of a note a line shows.
constexpr qsizetype TextShown = 60;

// Returns nothing, so handlers write "return Complain(...), 2": the comma operator runs the
// complaint first and then yields the status.
void Complain(const QString& message)
{
    std::fprintf(stderr, "versora-tool notes: %s\n", qUtf8Printable(message));
}

// Written by length and not as a C string, so a zero character inside a note cannot cut the line
// short.
void Print(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QString Label(quint32 verseCode)
{
    return ReferenceLabel(DecodeVerseCode(verseCode));
}

// "John 3:16", "jn 3 16" or "John.3.16".
std::optional<quint32> VerseCode(const QString& typed)
{
    // The OSIS form is tried first and fails silently. Only the second reader's problem is
    // reported, so a mistyped verse gets one message.
    if (const std::optional<Reference> osis = ReadOsisReference(typed))
        return EncodeVerseCode(*osis);
    const TypedReference read = ReadTypedReference(typed);
    if (!read.reference) {
        Complain(QStringLiteral("'%1' is no verse: %2").arg(typed, read.problem));
        return std::nullopt;
    }
    return EncodeVerseCode(*read.reference);
}

// Line breaks and tabs become single spaces, so a note stays on one line and cannot add a column
// to the tab-separated output. A text of 60 characters is shown whole; one of 61 becomes its first
// 60 and the ellipsis.
QString StartOfText(const QString& text)
{
    const QString line = text.simplified();
    return line.size() > TextShown ? line.left(TextShown) + QStringLiteral("…") : line;
}

// Every "--label NAME", in order.
std::optional<QStringList> TakeLabels(QStringList& arguments)
{
    QStringList labels;
    // Each pass takes one option out of the list and the loop ends when none is left. The value is
    // cleared between passes so that each starts with an empty one.
    for (std::optional<QString> label; arguments.contains(QStringLiteral("--label"));
         label.reset()) {
        if (!TakeOption(arguments, "--label", label))
            return std::nullopt;
        // Trimming is for this test only; the name is kept as it was typed.
        if (label->trimmed().isEmpty()) {
            Complain(QStringLiteral("a label needs a name"));
            return std::nullopt;
        }
        labels.append(*label);
    }
    return labels;
}

// The one verse the arguments must be; nothing (with a message) otherwise.
std::optional<quint32> OnlyVerse(const QStringList& arguments)
{
    // The reference must be a single argument: "John 3:16" in quotes is one, but without quotes
    // the shell passes two and the command is refused.
    if (arguments.size() != 1) {
        Complain(QStringLiteral("needs one verse, not '%1'").arg(arguments.join(u' ')));
        return std::nullopt;
    }
    return VerseCode(arguments.first());
}

// Keeps the numeric verse code beside the finished line, so that sorting follows the code and not
// the alphabet of the labels.
struct ListLine {
    quint32 verseCode;
    QString text;
};

int List(StudyStore& store, QStringList& arguments)
{
    if (!arguments.isEmpty())
        return Complain(QStringLiteral("list takes no arguments")), 2;
    QList<ListLine> lines;
    // The columns are kind, verse, colour or labels, and text. Empty ones keep their tabs, so a
    // script can rely on the positions. All four values are filled in by one arg call, so a "%1"
    // inside a note is not taken for a placeholder.
    const auto add = [&](quint32 code, const char* kind, const QString& what, const QString& text) {
        lines.append(
            {code,
             QStringLiteral("%1\t%2\t%3\t%4").arg(QLatin1String(kind), Label(code), what, text)});
    };
    for (const Bookmark& bookmark : store.Bookmarks(BookmarkOrder::Canon))
        add(bookmark.verseCode, "bookmark", bookmark.labels.join(QStringLiteral(", ")), {});
    for (const Note& note : store.Notes())
        add(note.verseCode, "note", {}, StartOfText(note.text));
    for (const VerseHighlight& highlight : store.VerseHighlights())
        add(highlight.verseCode, "highlight", HighlightColourName(highlight.colour), {});
    for (const WordHighlight& words : store.WordHighlights())
        add(words.verseCode, "words", HighlightColourName(words.colour),
            QStringLiteral("%1 words %2-%3")
                .arg(words.translation)
                .arg(words.firstWord)
                .arg(words.lastWord));
    // The sort must be stable: lines of the same verse then keep the order in which they were
    // added, which is bookmark, note, highlight, words.
    std::stable_sort(lines.begin(), lines.end(), [](const ListLine& a, const ListLine& b) {
        return a.verseCode < b.verseCode;
    });
    for (const ListLine& line : lines)
        Print(line.text);
    return 0;
}

struct LabelledVerse {
    quint32 verseCode;
    QStringList labels;
};

// "REF [--label L]...".
std::optional<LabelledVerse> TakeLabelledVerse(QStringList& arguments)
{
    // Labels come out first because OnlyVerse counts what remains: "John 3:16" --label Hope is
    // three arguments, then one. If the labels fail, the verse is not examined, so a single
    // complaint is printed.
    const std::optional<QStringList> labels = TakeLabels(arguments);
    const std::optional<quint32> code = labels ? OnlyVerse(arguments) : std::nullopt;
    if (!code)
        return std::nullopt;
    return LabelledVerse{*code, *labels};
}

int AddBookmark(StudyStore& store, QStringList& arguments)
{
    const std::optional<LabelledVerse> verse = TakeLabelledVerse(arguments);
    if (!verse)
        return 2;
    store.AddBookmark(verse->verseCode, verse->labels);
    Print(QStringLiteral("Bookmarked %1").arg(Label(verse->verseCode)));
    return 0;
}

// Without labels the whole bookmark goes; with labels only those named are taken off it, one store
// call each. The loop does nothing for an empty list, so just one of the two ways runs.
int RemoveBookmark(StudyStore& store, QStringList& arguments)
{
    const std::optional<LabelledVerse> verse = TakeLabelledVerse(arguments);
    if (!verse)
        return 2;
    const QString label = Label(verse->verseCode);
    if (verse->labels.isEmpty()) {
        store.RemoveBookmark(verse->verseCode);
        Print(QStringLiteral("Removed the bookmark of %1").arg(label));
    }
    for (const QString& name : verse->labels) {
        store.RemoveBookmarkLabel(verse->verseCode, name);
        Print(QStringLiteral("Removed the label %1 of %2").arg(name, label));
    }
    return 0;
}

int SetNote(StudyStore& store, QStringList& arguments)
{
    if (arguments.size() < 2)
        return Complain(QStringLiteral("note needs a verse and a text (\"\" deletes the note)")), 2;
    const std::optional<quint32> code = VerseCode(arguments.takeFirst());
    if (!code)
        return 2;
    // The words left after the verse are joined with single spaces, so the text needs no quotes:
    // God so loved arrives as three arguments and becomes one note. A lone "" gives an empty text,
    // which is the request to delete.
    const QString text = arguments.join(u' ');
    store.SetNote(*code, text);
    Print((text.isEmpty() ? QStringLiteral("Deleted the note of %1")
                          : QStringLiteral("Saved the note of %1"))
              .arg(Label(*code)));
    return 0;
}

int Highlight(StudyStore& store, QStringList& arguments)
{
    if (arguments.size() != 2)
        return Complain(QStringLiteral("highlight needs a verse and a colour (yellow, green, "
                                       "blue, pink, orange, or none)")),
               2;
    const std::optional<quint32> code = VerseCode(arguments.first());
    if (!code)
        return 2;
    // Tested before the colour names, since removing a highlight is a store call of its own and
    // "none" has no colour value to pass.
    if (arguments.at(1) == u"none") {
        store.RemoveVerseHighlight(*code);
        Print(QStringLiteral("Removed the highlight of %1").arg(Label(*code)));
        return 0;
    }
    const std::optional<HighlightColour> colour = HighlightColourNamed(arguments.at(1));
    if (!colour)
        return Complain(
                   QStringLiteral("'%1' is no colour: yellow, green, blue, pink, orange or none")
                       .arg(arguments.at(1))),
               2;
    store.SetVerseHighlight(*code, *colour);
    Print(QStringLiteral("Highlighted %1 in %2").arg(Label(*code), HighlightColourName(*colour)));
    return 0;
}

int Search(StudyStore& store, QStringList& arguments)
{
    SearchChoices choices;
    std::optional<QString> mode;
    if (!TakeOption(arguments, "--mode", mode))
        return 2;
    // The name is checked here so that the dereference two lines below is valid. Without --mode
    // the default of SearchChoices stays.
    if (mode && !SearchModeNamed(*mode))
        return Complain(QStringLiteral("--mode: '%1' is not understood").arg(*mode)), 2;
    choices.mode = mode ? *SearchModeNamed(*mode) : choices.mode;
    // Parts of words match unless the flag is given. removeAll also takes the flag out of the
    // list, which would otherwise be searched for as a word.
    choices.partialMatch = arguments.removeAll(QStringLiteral("--whole-words")) == 0;
    const SearchTextReading reading = ReadSearchWords(arguments.join(u' '), choices);
    if (!reading.request)
        return Complain(QStringLiteral("the text holds no word to search for")), 2;
    const QList<quint32> found = store.FindNotes(*reading.request);
    for (const quint32 code : found)
        Print(Label(code) + u'\t' + StartOfText(store.NoteText(code)));
    // The count is a line of its own after the matches: two notes found print three lines. No
    // match prints a count of 0 and is still status 0.
    Print(QStringLiteral("%1 results").arg(found.size()));
    return 0;
}

int Labels(StudyStore& store, QStringList& arguments)
{
    if (!arguments.isEmpty())
        return Complain(QStringLiteral("labels takes no arguments")), 2;
    for (const LabelCount& label : store.Labels())
        Print(QStringLiteral("%1\t%2").arg(label.name).arg(label.bookmarks));
    return 0;
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
// short write leaves an existing file as it was. The conditions must stay in this order, as each
// relies on the one before.
bool WriteFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    Complain(QStringLiteral("'%1' could not be written: %2").arg(path, file.errorString()));
    return false;
}

// The verses' text of a Markdown or HTML export, read from the translation
// `typed` names.
std::optional<VerseTextSource> TranslationText(const QString& typed)
{
    // An unknown code gives nothing, and the caller ends with status 2. A module that fails to
    // open throws instead, which is handled in RunNotesCommand.
    const std::optional<QString> code = KnownModuleCode(typed, ModuleKind::Bible);
    if (!code)
        return std::nullopt;
    Settings settings = Settings::InConfigFolder();
    std::shared_ptr<const BibleModule> module =
        BibleModule::Open(ModulePath(*code), ConfiguredModuleKey(settings));
    // The shared pointer is captured by value, so the module stays open as long as the returned
    // function exists, beyond the end of this one.
    return [module](quint32 verseCode) { return VerseWordsAsCopied(*module, verseCode); };
}

// "--markdown FILE --translation CODE" or "--html FILE --translation CODE".
int ExportDocument(StudyStore& store, QStringList& arguments)
{
    std::optional<QString> markdown;
    std::optional<QString> html;
    std::optional<QString> translation;
    if (!TakeOption(arguments, "--markdown", markdown) || !TakeOption(arguments, "--html", html)
        || !TakeOption(arguments, "--translation", translation))
        return 2;
    // Comparing the two has_value results refuses both cases at once: neither format given, and
    // both given. After this exactly one of them holds the path.
    if (!arguments.isEmpty() || markdown.has_value() == html.has_value() || !translation)
        return Complain(QStringLiteral("export needs --markdown FILE or --html FILE, and "
                                       "--translation CODE for the verses' text")),
               2;
    const std::optional<VerseTextSource> verseText = TranslationText(*translation);
    if (!verseText)
        return 2;
    const QString path = markdown.value_or(html.value_or(QString()));
    // The document is complete in memory before the file is touched, so an exception while it is
    // being built leaves an earlier export in place.
    const QString document =
        WriteStudyDocument(store, markdown ? StudyDocumentForm::Markdown : StudyDocumentForm::Html,
                           translation->toUpper(), *verseText);
    if (!WriteFile(path, document.toUtf8()))
        return 1;
    Print(QStringLiteral("Exported the study to %1").arg(path));
    return 0;
}

int Export(StudyStore& store, QStringList& arguments)
{
    // One plain argument is the file of a JSON export. Everything else, including no argument at
    // all, goes to ExportDocument, whose checks then print the complaint. A file name beginning
    // with "--" is therefore not accepted here.
    if (arguments.size() != 1 || arguments.first().startsWith(QStringLiteral("--")))
        return ExportDocument(store, arguments);
    if (!WriteFile(arguments.first(), ExportStudy(store)))
        return 1;
    const StudyCounts counts = store.Counts();
    Print(QStringLiteral("Exported %1 bookmarks, %2 notes and %3 highlights to %4")
              .arg(counts.bookmarks)
              .arg(counts.notes)
              .arg(counts.highlights)
              .arg(arguments.first()));
    return 0;
}

// "[--bibletime] FILE": a JSON export, or BibleTime's bookmarks file.
int Import(StudyStore& store, QStringList& arguments)
{
    // The flag may stand before or after the file name, as it is removed before the count.
    const bool bibleTime = arguments.removeAll(QStringLiteral("--bibletime")) > 0;
    if (arguments.size() != 1)
        return Complain(QStringLiteral("import needs the file to read")), 2;
    const QString path = arguments.first();
    QFile file(path);
    // The arguments were in order, so a file that cannot be opened gives status 1. This comes
    // before the store is changed.
    if (!file.open(QIODevice::ReadOnly))
        return Complain(QStringLiteral("'%1' could not be read: %2").arg(path, file.errorString())),
               1;
    if (bibleTime) {
        const BibleTimeImport counts = ImportBibleTimeBookmarks(store, file.readAll(), path);
        Print(QStringLiteral("Imported %1 bookmarks, %2 of them with a note, from %3; skipped %4 "
                             "that are on no verse of the Bible")
                  .arg(counts.bookmarks)
                  .arg(counts.notes)
                  .arg(path)
                  .arg(counts.skipped));
        return 0;
    }
    const StudyCounts counts = ImportStudy(store, file.readAll(), path);
    Print(QStringLiteral("Imported %1 bookmarks, %2 notes and %3 highlights from %4")
              .arg(counts.bookmarks)
              .arg(counts.notes)
              .arg(counts.highlights)
              .arg(path));
    return 0;
}

int Backups(StudyStore& store, QStringList& arguments)
{
    if (!arguments.isEmpty())
        return Complain(QStringLiteral("backups takes no arguments")), 2;
    const QList<StudyBackup> backups = store.Backups();
    // Numbers start at 1 and are positions in this list; Restore takes one off to get back to the
    // index.
    for (qsizetype i = 0; i < backups.size(); ++i)
        Print(QStringLiteral("%1\t%2\t%3")
                  .arg(i + 1)
                  .arg(backups.at(i).made.toLocalTime().toString(
                           QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       BackupContents(backups.at(i))));
    return 0;
}

int Restore(StudyStore& store, QStringList& arguments)
{
    const QList<StudyBackup> backups = store.Backups();
    bool isNumber = false;
    // With no argument or several, isNumber stays false and the test below refuses the command.
    // With three backups, "3" selects index 2, while "0", "4" and "x" are refused.
    const qsizetype number = arguments.size() == 1 ? arguments.first().toInt(&isNumber) : 0;
    if (!isNumber || number < 1 || number > backups.size())
        return Complain(QStringLiteral("restore needs the number of a backup that \"versora-tool "
                                       "notes backups\" lists (there are %1)")
                            .arg(backups.size())),
               2;
    store.Restore(backups.at(number - 1));
    // The list is this function's own copy, fetched before the restore, so the index still means
    // the backup that was used.
    Print(QStringLiteral("Restored from %1; the study it replaced is the newest backup")
              .arg(backups.at(number - 1).path));
    return 0;
}

// The handlers share one signature so that a table can hold them. The list is passed by reference
// because they take their options out of it.
struct NotesSubcommand {
    const char* name;
    int (*run)(StudyStore& store, QStringList& arguments);
};

// The number of rows is deduced, so a new subcommand needs only a row here and its name in the
// message of RunNotesCommand.
constexpr auto Subcommands = std::to_array<NotesSubcommand>({
    {"list", List},
    {"bookmark", AddBookmark},
    {"unbookmark", RemoveBookmark},
    {"note", SetNote},
    {"highlight", Highlight},
    {"search", Search},
    {"labels", Labels},
    {"export", Export},
    {"import", Import},
    {"backups", Backups},
    {"restore", Restore},
});

} // namespace

int RunNotesCommand(const QStringList& arguments)
{
    QStringList rest = arguments;
    std::optional<QString> file;
    // Taken before the subcommand's name, so --file may stand on either side of it and is not
    // counted by a handler.
    if (!TakeOption(rest, "--file", file))
        return 2;
    if (rest.isEmpty())
        return Complain(
                   QStringLiteral("needs what to do: list, bookmark, unbookmark, note, "
                                  "highlight, search, labels, export, import, backups or restore")),
               2;
    const QString name = rest.takeFirst();
    const auto subcommand =
        std::find_if(Subcommands.begin(), Subcommands.end(),
                     [&](const NotesSubcommand& s) { return name == QLatin1String(s.name); });
    // An unknown name is refused before the store is opened, so a typing mistake does not touch
    // the study.
    if (subcommand == Subcommands.end())
        return Complain(QStringLiteral("'%1' is not understood").arg(name)), 2;
    try {
        // Opened inside the try block, so errors from opening and from the handler end in the same
        // place. ModuleError is caught as well because an export reads its verses from a
        // translation.
        StudyStore store(file.value_or(DefaultStudyPath()));
        return subcommand->run(store, rest);
    } catch (const StudyError& error) {
        Complain(error.Message());
        return 1;
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
}
