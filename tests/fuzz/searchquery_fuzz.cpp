#include "core/modules/moduleformat.h"
#include "core/modules/sqlitehandles.h"
#include "core/search/searchfolding.h"
#include "core/session/readingsession.h"
#include "support/sqlitelike.h"

#include "fuzz/fuzzcheck.h"

#include <QRegularExpression>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A statement split the way SQLite reads it: the text of every single-quoted
// literal ('' standing for one apostrophe), and the rest with each literal
// replaced by '?'. Typed text that got out of its literal shows in the rest.
struct StatementShape {
    QString skeleton;
    QStringList literals;
    bool unterminated = false;
};

StatementShape ShapeOf(const QString& statement)
{
    StatementShape shape;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        if (statement[i] != u'\'') {
            shape.skeleton.append(statement[i]);
            continue;
        }
        QString literal;
        for (++i;; ++i) {
            if (i >= statement.size()) {
                shape.unterminated = true;
                return shape;
            }
            if (statement[i] == u'\'') {
                if (i + 1 < statement.size() && statement[i + 1] == u'\'') {
                    literal.append(u'\'');
                    ++i;
                    continue;
                }
                break;
            }
            literal.append(statement[i]);
        }
        shape.literals.append(literal);
        shape.skeleton.append(QStringLiteral("'?'"));
    }
    return shape;
}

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

void CheckPreparesAsOneStatement(const QString& statement)
{
    const QByteArray text = statement.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v2(BibleDatabase(), text.constData(), int(text.size() + 1), &raw, &tail);
    const SqliteStatement owned(raw);
    if (prepared != SQLITE_OK)
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(BibleDatabase()), text.constData());
    FuzzCheck(prepared == SQLITE_OK && raw, "the statement prepares");
    FuzzCheck(tail == text.constData() + text.size(), "nothing follows the one statement");
    FuzzCheck(sqlite3_bind_parameter_count(raw) == 0, "the statement has no parameters");
}

// The number of words the typed text gives: non-empty fields among the first
// twenty between spaces; a phrase is one.
quint32 ExpectedWordCount(const QString& text, SearchMode mode)
{
    quint32 words = 0;
    const QStringList fields = text.split(u' ');
    for (qsizetype i = 0; i < fields.size() && i < SearchTermList::Capacity; ++i)
        words += fields[i].isEmpty() ? 0 : 1;
    return mode == SearchModePhrase ? qMin(words, 1u) : words;
}

// The typed word as the statement holds it: a NUL, which would end the
// statement, as U+FFFD.
QString WithoutNul(QString word)
{
    return word.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
}

// The text a word stands for: "@" dropped or a blank, with the blanks of a
// whole word around it.
QString MatchedText(const QString& word, bool partialMatch)
{
    QString text = WithoutNul(word);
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
bool SqliteLike(const QString& text, const QString& pattern, const QString& escape)
{
    const std::string result = LikeResult(BibleDatabase(), text.toStdString(), pattern.toStdString(),
                                          escape.toStdString());
    FuzzCheck(result == "0" || result == "1", "LIKE with the statement's escape runs");
    return result == "1";
}

// The pattern matches the word's own text, and "%" and "_" typed in it stand
// only for themselves: put any other character in their place and the
// pattern no longer matches.
void CheckMatchesOnlyAsTyped(const QString& word, bool partialMatch, const QString& pattern,
                             const QString& escape)
{
    const QString text = MatchedText(word, partialMatch);
    FuzzCheck(SqliteLike(text, pattern, escape), "a pattern matches its own word");
    if (!text.contains(u'%') && !text.contains(u'_'))
        return;
    QString withoutWildcards = text;
    withoutWildcards.replace(u'%', u'x').replace(u'_', u'x');
    FuzzCheck(!SqliteLike(withoutWildcards, pattern, escape), "typed wildcards match only themselves");
}

// From the first verse of the earlier book to the last verse of the later.
std::pair<quint32, quint32> ExpectedBounds(const SearchChoices& choices)
{
    const int first = qMin(choices.fromBookIndex, choices.toBookIndex) + 1;
    const int last = qMax(choices.fromBookIndex, choices.toBookIndex) + 1;
    const qint32 chapters = CanonTable[last - 1].chapterCount;
    return {EncodeVerseCode({first, 1, 1}), EncodeVerseCode({last, chapters, ChapterVerseCount(last, chapters)})};
}

void CheckCodeBounds(const QString& skeleton, const SearchChoices& choices)
{
    static const QRegularExpression bounds(
        QStringLiteral("where SearchText\\.Code >= (\\d+) and SearchText\\.Code <= (\\d+) and "));
    const QRegularExpressionMatch match = bounds.match(skeleton);
    FuzzCheck(match.hasMatch(), "the statement bounds the codes");
    const auto [lower, upper] = ExpectedBounds(choices);
    FuzzCheck(match.captured(1).toUInt() == lower && match.captured(2).toUInt() == upper,
              "the code bounds are those of the chosen books");
}

// The statement of the same choices with harmless words in place of the typed
// ones: its structure is the one every search of that many words must have.
// A word that folding changes beyond ASCII case is looked for twice: folded,
// then as typed.
// LIKE itself ignores the case of ASCII letters, and only theirs.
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

QString PlaceholderSkeleton(const SearchTermList& terms, const SearchChoices& choices)
{
    SearchTermList placeholders;
    for (quint32 i = 0; i < terms.count; ++i)
        placeholders.terms[placeholders.count++] =
            (LookedForTwice(terms.terms[i]) ? QStringLiteral("é%1") : QStringLiteral("w%1")).arg(i);
    const auto [lower, upper] = ExpectedBounds(choices);
    return ShapeOf(ComposeSearchQuery(placeholders, choices.mode, choices.partialMatch, {lower, upper})).skeleton;
}

void CheckSearch(const QString& text, const SearchChoices& choices)
{
    const quint32 words = ExpectedWordCount(text, choices.mode);
    ReadingSession session;
    if (!session.Search(text, choices)) {
        FuzzCheck(text.size() < MinimumSearchTextLength || words == 0, "a text with words is searched");
        return;
    }
    CheckPreparesAsOneStatement(session.SearchQuery());
    if (session.SearchedStrongsNumber()) {
        // A Strong's number: the statement holds numbers only, none of the text.
        FuzzCheck(!session.SearchQuery().contains(u'\''), "a Strong's search holds no typed text");
        return;
    }
    FuzzCheck(words > 0, "a text without words is not searched");
    const StatementShape shape = ShapeOf(session.SearchQuery());
    const SearchTermList& terms = session.SearchTerms();
    FuzzCheck(!shape.unterminated, "every literal is closed");
    FuzzCheck(terms.count == words, "every word is a term");
    FuzzCheck(shape.skeleton == PlaceholderSkeleton(terms, choices), "typed text leaves the structure alone");
    // Each word's forms: the folded one first where folding matters.
    QStringList forms;
    for (quint32 i = 0; i < words; ++i) {
        if (LookedForTwice(terms.terms[i]))
            forms.append(FoldForSearch(terms.terms[i]));
        forms.append(terms.terms[i]);
    }
    FuzzCheck(shape.skeleton.count(QStringLiteral(" like '?' escape '?'")) == forms.size(),
              "one LIKE with its ESCAPE per form of a word");
    FuzzCheck(shape.literals.size() == 2 * forms.size(), "one pattern and one escape per form");
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString& pattern = shape.literals[2 * i];
        const QString& escape = shape.literals[2 * i + 1];
        FuzzCheck(escape == u"\\", "the escape is a backslash");
        FuzzCheck(pattern == ExpectedPattern(forms[i], choices.partialMatch),
                  "each pattern is its word with its boundaries, escaped");
        CheckMatchesOnlyAsTyped(forms[i], choices.partialMatch, pattern, escape);
    }
    CheckCodeBounds(shape.skeleton, choices);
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
