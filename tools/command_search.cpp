/*
 * Runs one text search over a single Bible module or over all installed ones and prints the verses
 * found. RunSearchCommand parses the arguments, joins the words into one text, has it read into a
 * SearchRequest and hands that, with the configured key, to SearchOneModule or SearchEveryModule.
 * Results go to stdout and complaints about the arguments to stderr, so the output can be piped.
 * The exit code is 2 when the arguments or the text cannot be used, 1 when no translation is
 * installed or a module fails, and 0 otherwise, even with no hits.
 */
#include "tools/toolcommands.h"

#include "core/errors/errorreport.h"
#include "core/scripture/canon.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/biblemodule.h"
#include "core/modules/biblesearch.h"
#include "core/modules/modulepassword.h"
#include "core/modules/translationsearch.h"
#include "core/library/furthermodules.h"
#include "core/search/searchtext.h"
#include "core/settings/settings.h"

#include <cstdio>
#include <optional>

namespace {

// After a successful parse words holds at least one entry, and moduleCode is filled unless
// allTranslations is set. Choices that no option touches keep the defaults of SearchChoices.
struct SearchArguments {
    QString moduleCode; // empty with --all
    bool allTranslations = false;
    QStringList words;
    SearchChoices choices;
};

void Complain(const QString& message)
{
    // The message is passed as an argument and not as the format, so a percent sign typed by the
    // user is printed as it stands.
    std::fprintf(stderr, "versora-tool search: %s\n", qUtf8Printable(message));
}

// The list index of a book given by full name, abbreviation or number, in
// any case.
std::optional<int> BookIndex(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A number is settled here and not tried as a name: "1" gives index 0, while "0" or a number
    // above BookCount gives nullopt.
    if (isNumber)
        return number >= 1 && number <= BookCount ? std::optional(number - 1) : std::nullopt;
    for (int index = 0; index < BookCount; ++index) {
        const BookEntry& book = CanonTable[index];
        if (name.compare(book.fullName, Qt::CaseInsensitive) == 0 ||
            name.compare(book.abbreviation, Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

// The value of an option that needs one, or nullopt (with a message) when it
// is missing or not understood.
template <typename Parse>
auto OptionValue(const QStringList& arguments, qsizetype& position, Parse parse)
    -> decltype(parse(QString()))
{
    const QString option = arguments.at(position);
    // position is the caller's loop index, moved onto the value here; the loop's own increment
    // then steps past it, so the value is not read again as an argument. Whatever follows the
    // option counts as its value, even if it starts with "--".
    if (++position >= arguments.size()) {
        Complain(option + QStringLiteral(" needs a value"));
        return std::nullopt;
    }
    auto value = parse(arguments.at(position));
    if (!value)
        Complain(QStringLiteral("%1: '%2' is not understood").arg(option, arguments.at(position)));
    return value;
}

// Returns nullopt at the first argument that cannot be used. Options may stand before, between or
// after the words, since the words are gathered first and are told apart from the module code
// after the loop.
std::optional<SearchArguments> ParseArguments(const QStringList& arguments)
{
    SearchArguments parsed;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After a bare "--" everything is positional, which lets a search text begin with two
        // dashes. A word with a single dash is positional in any case.
        if (optionsEnded || !argument.startsWith(u"--")) {
            positional.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--all") {
            parsed.allTranslations = true;
        } else if (argument == u"--whole-words") {
            parsed.choices.partialMatch = false;
        } else if (argument == u"--mode") {
            const auto mode = OptionValue(arguments, i, SearchModeNamed);
            if (!mode)
                return std::nullopt;
            parsed.choices.mode = *mode;
        } else if (argument == u"--from" || argument == u"--to") {
            // Both ends of the book range are stored as list indexes from 0, as BookIndex returns
            // them: "--from 40" stores 39.
            const auto book = OptionValue(arguments, i, BookIndex);
            if (!book)
                return std::nullopt;
            (argument == u"--from" ? parsed.choices.fromBookIndex : parsed.choices.toBookIndex) =
                *book;
        } else {
            Complain(QStringLiteral("unknown option '%1'").arg(argument));
            return std::nullopt;
        }
    }
    // With --all there is no module code to take off, so the first positional word already belongs
    // to the search text.
    if (parsed.allTranslations) {
        if (positional.isEmpty()) {
            Complain(QStringLiteral("needs the text to search for"));
            return std::nullopt;
        }
        parsed.words = positional;
        return parsed;
    }
    if (positional.size() < 2) {
        Complain(QStringLiteral("needs a module code and the text to search for"));
        return std::nullopt;
    }
    // takeFirst removes the code from the list, so that what is left in positional is the search
    // text alone. The size check above guarantees that at least one word remains.
    const std::optional<QString> code = KnownModuleCode(positional.takeFirst(), ModuleKind::Bible);
    if (!code)
        return std::nullopt;
    parsed.moduleCode = *code;
    parsed.words = positional;
    return parsed;
}

// "N results"; a search that reached the limit read no further, so more
// verses may answer it: the count says the list is the first of them.
QByteArray CountText(const SearchHits& hits)
{
    const QByteArray count = QByteArray::number(hits.size());
    QByteArray text = count + " results";
    // With exactly SearchHitLimit hits the longer form is used as well, because the count alone
    // cannot tell whether further verses would have followed.
    if (hits.size() >= SearchHitLimit)
        text += " (the first " + count + ")";
    return text;
}

QByteArray HitLines(const SearchHits& hits)
{
    // One string for all lines, encoded once: a string and an encoding per
    // line cost more than the search.
    QString lines;
    // This is a reservation and no limit: longer labels make the string grow, and the output is
    // the same whatever the factor.
    lines.reserve(hits.size() * 12);
    for (const quint32 code : hits) {
        AppendReferenceLabel(lines, DecodeVerseCode(code));
        lines.append(u'\n');
    }
    return lines.toUtf8();
}

void Print(const QByteArray& output)
{
    // The length is given explicitly, so the bytes are written without being read as a format or
    // ended by a null character.
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
}

int SearchOneModule(const QString& code, const SearchRequest& request, const ModuleKey& key)
{
    // Declared outside the try block because the hits are printed after it. A ModuleError raised
    // during opening or searching therefore returns before anything reaches stdout.
    SearchHits hits;
    try {
        OpenModuleToSearch(ModulePath(code), key)->FindVerses(request, hits);
    } catch (const ModuleError& error) {
        ReportError(error);
        return 1;
    }
    // The count closes the list here, whereas SearchEveryModule puts it in front as the heading of
    // each translation.
    Print(HitLines(hits) + CountText(hits) + '\n');
    return 0;
}

// Every installed Bible in the order of the reader's tabs, each under the
// line "CODE: N results"; one that cannot be searched is reported and the
// others are printed all the same.
int SearchEveryModule(const SearchRequest& request, const ModuleKey& key)
{
    ModuleCatalogue translations;
    BuildCatalogueWithFurtherModules(TranslationList, ModuleKind::Bible, translations);
    if (translations.Count() == 0) {
        Complain(QStringLiteral("no translation is installed"));
        return 1;
    }
    QList<TranslationToSearch> searched;
    // Each entry carries a function that opens its module when called, so nothing is opened while
    // the list is built. Code and key are captured by value, as the loop variable is gone by the
    // time the function runs.
    for (const QString& code : translations.Codes())
        searched.append({code, [code, key] { return OpenModuleToSearch(ModulePath(code), key); }});
    int exitCode = 0;
    for (const TranslationHits& part : SearchTranslations(searched, request)) {
        // One failure sets the exit code to 1 for good, even if the translations after it are
        // searched and printed.
        if (part.failure) {
            ReportError(*part.failure);
            exitCode = 1;
            continue;
        }
        Print(part.code.toUtf8() + ": " + CountText(part.hits) + '\n' + HitLines(part.hits));
    }
    return exitCode;
}

} // namespace

int RunSearchCommand(const QStringList& arguments)
{
    Settings settings = Settings::InConfigFolder();
    const std::optional<SearchArguments> parsed = ParseArguments(arguments);
    if (!parsed)
        return 2;
    // Joining with one blank makes quoted and unquoted words the same search: "in the" as one
    // argument and as two give the same text. The blanks count towards the minimum length checked
    // next.
    const QString text = parsed->words.join(u' ');
    if (text.size() < MinimumSearchTextLength) {
        Complain(QStringLiteral("'%1' is too short: a search needs at least %2 characters")
                     .arg(text)
                     .arg(MinimumSearchTextLength));
        return 2;
    }
    const SearchTextReading reading = ReadSearchText(text, parsed->choices);
    // A missing request covers two cases: the reader names a problem, or it leaves the problem
    // empty and the general message is used. Below this block the request is known to hold a
    // value.
    if (!reading.request) {
        Complain(reading.problem.isEmpty() ? QStringLiteral("the text holds no word to search for")
                                           : reading.problem);
        return 2;
    }
    const ModuleKey key = ConfiguredModuleKey(settings);
    return parsed->allTranslations ? SearchEveryModule(*reading.request, key)
                                   : SearchOneModule(parsed->moduleCode, *reading.request, key);
}
