// Any typed search text with any choices: the statement the module runs must
// be one valid statement whose structure the typed text cannot change, with
// the typed words only in its bound values, the chosen books as its bounds,
// and typed "%" and "_" matching only themselves.

#include "core/modules/biblesearch.h"
#include "core/modules/moduleformat.h"
#include "core/modules/sqlitehandles.h"
#include "core/search/searchfolding.h"
#include "core/search/searchtext.h"
#include "support/sqlitelike.h"

#include "fuzz/fuzzcheck.h"

#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

sqlite3* BibleDatabase()
{
    static const SqliteConnection connection = [] {
        sqlite3* raw = nullptr;
        FuzzCheck(sqlite3_open(":memory:", &raw) == SQLITE_OK, "an in-memory database opens");
        for (const char* statement : BibleSchema)
            FuzzCheck(sqlite3_exec(raw, statement, nullptr, nullptr, nullptr) == SQLITE_OK, "the schema is made");
        return SqliteConnection(raw);
    }();
    return connection.get();
}

void CheckPreparesAsOneStatement(const SearchStatement& statement)
{
    const QByteArray text = statement.sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v2(BibleDatabase(), text.constData(), int(text.size() + 1), &raw, &tail);
    const SqliteStatement owned(raw);
    if (prepared != SQLITE_OK)
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(BibleDatabase()), text.constData());
    FuzzCheck(prepared == SQLITE_OK && raw, "the statement prepares");
    FuzzCheck(tail == text.constData() + text.size(), "nothing follows the one statement");
    FuzzCheck(sqlite3_bind_parameter_count(raw) == statement.values.size(),
              "every value has its parameter");
}

// The number of words the typed text gives: non-empty fields among the first
// twenty between spaces; a phrase is one.
qsizetype ExpectedWordCount(const QString& text, SearchMode mode)
{
    qsizetype words = 0;
    const QStringList fields = text.split(u' ');
    for (qsizetype i = 0; i < fields.size() && i < MaxSearchFields; ++i)
        words += fields[i].isEmpty() ? 0 : 1;
    return mode == SearchMode::Phrase ? qMin(words, qsizetype(1)) : words;
}

// The text a word stands for: "@" dropped or a blank, with the blanks of a
// whole word around it; a NUL, which would end the pattern, as U+FFFD.
QString MatchedText(const QString& word, bool partialMatch)
{
    QString text = word;
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    if (partialMatch)
        return text.remove(u'@');
    return u' ' + text.replace(u'@', u' ') + u' ';
}

QString ExpectedPattern(const QString& word, bool partialMatch)
{
    QString escaped = MatchedText(word, partialMatch);
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// SQLite's own LIKE, which the module's LIKE matches exactly.
bool SqliteLike(const QString& text, const QString& pattern)
{
    const std::string result =
        LikeResult(BibleDatabase(), text.toStdString(), pattern.toStdString(), std::string("\\"));
    FuzzCheck(result == "0" || result == "1", "LIKE with the statement's escape runs");
    return result == "1";
}

// The pattern matches the word's own text, and "%" and "_" typed in it stand
// only for themselves: put any other character in their place and the
// pattern no longer matches.
void CheckMatchesOnlyAsTyped(const QString& word, bool partialMatch, const QString& pattern)
{
    const QString text = MatchedText(word, partialMatch);
    FuzzCheck(SqliteLike(text, pattern), "a pattern matches its own word");
    if (!text.contains(u'%') && !text.contains(u'_'))
        return;
    QString withoutWildcards = text;
    withoutWildcards.replace(u'%', u'x').replace(u'_', u'x');
    FuzzCheck(!SqliteLike(withoutWildcards, pattern), "typed wildcards match only themselves");
}

// From the first verse of the earlier book to the last verse of the later.
VerseCodeBounds ExpectedBounds(const SearchChoices& choices)
{
    const int first = qMin(choices.fromBookIndex, choices.toBookIndex) + 1;
    const int last = qMax(choices.fromBookIndex, choices.toBookIndex) + 1;
    const qint32 chapters = CanonTable[last - 1].chapterCount;
    return {EncodeVerseCode({first, 1, 1}),
            EncodeVerseCode({last, chapters, ChapterVerseCount(last, chapters)})};
}

// A word that folding changes beyond ASCII case is looked for twice: folded,
// then as typed. LIKE itself ignores the case of ASCII letters, and only
// theirs.
bool LookedForTwice(const QString& word)
{
    const QString folded = FoldForSearch(word);
    if (folded.size() != word.size())
        return true;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t a = word[i].unicode();
        const char16_t b = folded[i].unicode();
        const bool asciiLetters = a < 0x80 && b < 0x80 && QChar::toLower(a) == QChar::toLower(b);
        if (a != b && !asciiLetters)
            return true;
    }
    return false;
}

// The same request with harmless words in place of the typed ones: its
// statement is the one every search of that many words must have.
QString PlaceholderStatement(SearchRequest request)
{
    for (qsizetype i = 0; i < request.words.size(); ++i)
        request.words[i] = (LookedForTwice(request.words[i]) ? QStringLiteral("é%1")
                                                               : QStringLiteral("w%1"))
                               .arg(i);
    return ComposeSearchStatement(request).sql;
}

void CheckWords(const SearchRequest& request, const SearchStatement& statement,
                const SearchChoices& choices)
{
    FuzzCheck(statement.sql == PlaceholderStatement(request), "typed text leaves the structure alone");
    // Each word's forms: the folded one first where folding matters.
    QStringList forms;
    for (const QString& word : request.words) {
        if (LookedForTwice(word))
            forms.append(FoldForSearch(word));
        forms.append(word);
    }
    FuzzCheck(statement.values.size() == 2 + forms.size(), "two bounds and one pattern per form");
    const VerseCodeBounds bounds = ExpectedBounds(choices);
    FuzzCheck(statement.values[0].toLongLong() == bounds.lower
                  && statement.values[1].toLongLong() == bounds.upper,
              "the code bounds are those of the chosen books");
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString pattern = statement.values[2 + i].toString();
        FuzzCheck(pattern == ExpectedPattern(forms[i], choices.partialMatch),
                  "each pattern is its word with its boundaries, escaped");
        CheckMatchesOnlyAsTyped(forms[i], choices.partialMatch, pattern);
    }
}

void CheckSearch(const QString& text, const SearchChoices& choices)
{
    const qsizetype words = ExpectedWordCount(text, choices.mode);
    const SearchTextReading reading = ReadSearchText(text, choices);
    if (!reading.request) {
        FuzzCheck(words == 0 || !reading.problem.isEmpty(), "a text with words is searched");
        return;
    }
    const SearchStatement statement = ComposeSearchStatement(*reading.request);
    CheckPreparesAsOneStatement(statement);
    FuzzCheck(!statement.sql.contains(QStringLiteral("''")), "no literal holds typed text");
    if (!reading.request->strongsNumbers.isEmpty()) {
        for (const QVariant& value : statement.values)
            FuzzCheck(value.typeId() != QMetaType::QString, "a Strong's search binds numbers only");
        return;
    }
    FuzzCheck(reading.request->words.size() == words, "every word is searched");
    CheckWords(*reading.request, statement, choices);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    SearchChoices choices;
    choices.mode = SearchMode(input.ConsumeIntegralInRange(0, 2));
    choices.partialMatch = input.ConsumeBool();
    choices.fromBookIndex = input.ConsumeIntegralInRange(0, BookCount - 1);
    choices.toBookIndex = input.ConsumeIntegralInRange(0, BookCount - 1);
    const std::vector<uint8_t> typed = input.ConsumeRemainingBytes<uint8_t>();
    for (const QString& text : TextReadings(typed.data(), typed.size()))
        CheckSearch(text, choices);
    return 0;
}
