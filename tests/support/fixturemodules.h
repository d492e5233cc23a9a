#pragma once

#include "core/modules/biblemodule.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

// Synthetic modules for tests, written with the real module writer into a
// temporary folder that is the module folder while the object lives:
// VERSORA_MODULE_DIR points at it (the program-directory cache is reset) and
// VERSORA_MODULE_PASSWORD holds a password made up once per process. Both
// are unset again afterwards.
//
//     FixtureModules modules;
//     modules.WriteBible("KJV", {{1001001, "In the beginning \\cf3 <7225>"}});
//     const auto kjv = modules.OpenBible("KJV");
//     kjv->ChapterVerses(1, 1);
//
// Every verse's Text is "\cf1 <label>\cf2 " followed by its words: those
// planted for it, or GeneratedWords(code). Its SearchText row holds the words
// the importer would give that text (SearchWordsOfVerse()), and its
// StrongsTag rows the numbers the text shows ("\cf3 <430>\cf2 "); plant
// `words` as well where a test needs something else. A
// module that cannot be written throws std::runtime_error (ModuleWriteError
// is one), which fails the test that asked for it.

struct FixtureVerse {
    FixtureVerse(QString text) : text(std::move(text)) {}
    FixtureVerse(QString text, QString words) : text(std::move(text)), words(std::move(words)) {}
    FixtureVerse(const char* text) : text(QString::fromUtf8(text)) {}

    QString text;                 // what follows "\cf1 <label>\cf2 "
    std::optional<QString> words; // the SearchText words; derived from text when empty
};

using FixtureVerses = QHash<quint32, FixtureVerse>; // by verse code

// A comment and the codes of the verses it covers.
struct FixtureComment {
    QList<quint32> verses;
    QString text;
};

class FixtureModules {
public:
    FixtureModules();
    ~FixtureModules();
    FixtureModules(const FixtureModules&) = delete;
    FixtureModules& operator=(const FixtureModules&) = delete;

    [[nodiscard]] QString Folder() const { return m_folder.path(); }
    // Folder() + "/" + code + ".vrd", whether written or not.
    [[nodiscard]] QString Path(const QString& code) const;
    // The module `code` opened with the password of this process.
    [[nodiscard]] std::shared_ptr<const BibleModule> OpenBible(const QString& code) const;
    [[nodiscard]] ModuleDatabase OpenDatabase(const QString& code) const;
    // The module password of this process.
    [[nodiscard]] static QString Password();

    // A complete Bible of 31,102 verses: a copy of one written once per
    // process, with the planted verses replaced, so tests may write it
    // freely (a few milliseconds).
    QString WriteBible(const QString& code, const FixtureVerses& planted = {});
    // The first `rows` verses of the canon.
    QString WriteShortBible(const QString& code, qint64 rows, const FixtureVerses& planted = {});
    QString WriteDictionary(const QString& code, const QList<std::pair<QString, QString>>& entries);
    QString WriteLexicon(const QString& code, const QList<std::pair<qint64, QString>>& entries);
    // The comments in the order given, and introductions, each keyed by the
    // first verse it is shown before.
    QString WriteCommentary(const QString& code, const QList<FixtureComment>& comments,
                            const QList<std::pair<quint32, QString>>& introductions = {});
    // Any bytes at all under a module's name.
    QString WriteBytes(const QString& code, const QByteArray& bytes);
    // A named pipe under a module's name, which no one ever writes to.
    QString MakePipe(const QString& code);
    // Runs `sql` on a written module, to damage it on purpose. Returns
    // SQLite's message when it refuses, else an empty string.
    [[nodiscard]] QString Execute(const QString& code, const QString& sql);

    // "\cf1 Gen 1:1\cf2 " + words.
    [[nodiscard]] static QString VerseText(quint32 code, const QString& words);
    // "fixture words of 1001001": what an unplanted verse says.
    [[nodiscard]] static QString GeneratedWords(quint32 code);

private:
    QTemporaryDir m_folder;
};
