#pragma once

#include "core/modules/moduleformat.h"
#include "core/modules/passwordverifier.h"
#include "core/search/wordindex.h"

#include <sqlite3.h>

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

// Writes one module file (data/moduleformat.h). The rows go into a temporary
// file beside the target, inside one transaction; Finish commits and renames
// it over the target. Until then, and whenever anything fails, the target is
// untouched: a failed write leaves no half-made module and keeps the old one.
//
//     ModuleWriter writer(ModuleKind::Bible, dir + "/KJV.vrd", {"KJV", "2.10"},
//                         MakePasswordVerifier(EnsureModulePassword()));
//     for (each verse of the canon, in order)
//         writer.AddVerse(code, rtf, SearchWordsOfVerse(rtf), StrongsNumbersOfVerse(rtf));
//     writer.Finish();
//
// Every failure throws ModuleWriteError with a message for the user.

class ModuleWriteError : public std::runtime_error {
public:
    explicit ModuleWriteError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

struct ModuleSource {
    QString name;    // the module it was made from, such as the SWORD module's name
    QString version; // that module's version, or empty
    QString longName; // what the reader calls the module; not kept when empty
};

// Writes `content` into the empty word index tables of the Bible module open
// on `connection`, inside the caller's transaction; SQLite's result code.
// The writer writes the index of the words it was given; this is for a
// test that changes a module's words in place and must keep its index true.
[[nodiscard]] int InsertWordIndex(sqlite3* connection, const WordIndexContent& content);

class ModuleWriter {
public:
    // Throws when the target's folder does not exist or cannot take the
    // temporary file. Removes first the temporary files that writes to the
    // same target left when they were killed (none that a writer still holds).
    ModuleWriter(ModuleKind kind, const QString& path, const ModuleSource& source,
                 const PasswordVerifier& verifier);
    // Without Finish, removes the temporary file and leaves the target alone.
    ~ModuleWriter();
    ModuleWriter(const ModuleWriter&) = delete;
    ModuleWriter& operator=(const ModuleWriter&) = delete;

    // Bible modules: the next verse of the canon. Verses come in canonical
    // order from Genesis 1:1 without gaps, so that the row number is the
    // absolute verse index; `code` must be that verse's code. A complete
    // Bible has all 31,102 (versora-tool verify checks it); tests write
    // shorter ones. `strongsNumbers` are the numbers the verse shows, which
    // become its rows of StrongsTag (a number given twice, once).
    // `searchWords` go into SearchText and, at Finish, into the word index.
    void AddVerse(quint32 code, const QString& text, const QString& searchWords,
                  const QList<quint32>& strongsNumbers = {});
    // Dictionary modules: a headword and its entry.
    void AddEntry(const QString& headword, const QString& text);
    // Lexicon modules: a Strong's number and its entry.
    void AddEntry(qint64 number, const QString& text);
    // Commentary modules: the next entry and every verse it covers (one, or
    // all the verses of a passage the source links to it), each a verse of
    // the canon that no entry before covers. Entries come in the order of
    // their first verses.
    void AddComment(const QList<quint32>& verseCodes, const QString& text);
    // Commentary modules: the introduction shown before the comment on
    // `firstVerse`, the first verse of the book or chapter it introduces
    // (verse 1 of a chapter of the canon); one for each such verse, in any
    // order.
    void AddIntroduction(quint32 firstVerse, const QString& text);

    [[nodiscard]] qint64 RowCount() const;

    // Commits and renames the file into place. Nothing can be added after.
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
