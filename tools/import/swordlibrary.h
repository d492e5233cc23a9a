#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// The one door to libsword: the installed SWORD modules and their raw
// entries, in the shape the importer needs. No libsword type crosses this
// header, and libsword's silent failures (a missing key lands on a
// neighbouring entry, a versification mapping may name a verse the source
// lacks) are caught here and turned into empty results or ImportError.

// Everything the importer cannot do, with a message for the user.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

enum class SwordModuleKind { Bible, Lexicon, Dictionary, Commentary, Unsupported };

struct SwordModuleInfo {
    QString name;        // the SWORD module name, such as "engKJV2006eb"
    QString abbreviation;
    QString description;
    QString version;
    QString sourceType;  // "OSIS", "TEI", "ThML", "GBF" or "Plain"
    QString versification; // of a Bible
    SwordModuleKind kind = SwordModuleKind::Unsupported;
    bool hebrewLexicon = false; // a Lexicon of Strong's Hebrew numbers, not Greek ones
    // What was corrected in the module's conf so that libsword reads it, as
    // a sentence for the user; empty when nothing was. The conf itself is
    // never changed: the correction lives in this process alone.
    QString correction;
};

// A Bible read in the order of the KJV versification.
struct SwordBible {
    // 31,102 lists, one per verse of the canon in canonical order: the raw
    // entries the source holds for it (empty where it lacks the verse; more
    // than one where its versification splits the verse).
    QList<QStringList> verses;
    // Source verses of the 66 books that the KJV versification has no place
    // for; each was joined to the verse before it, so no text is lost.
    qsizetype joinedVerses = 0;
};

// One comment of a commentary and the verses of the canon it covers: one,
// or a passage whose verses the module links to one entry. Its markup has
// every osisRef in libsword's OSIS form ("Luke.15.4;Luke.15.6"), whatever
// form the module wrote it in ("lu 15:4 lu 15:6", "Scofield:Mt 4:8"); a
// reference libsword cannot read is left as it was.
struct SwordComment {
    QList<quint32> verses; // verse codes, in canonical order
    QString markup;
};

// What a commentary keys to no verse: the introduction to a book (keyed to
// its chapter 0) or to a chapter (keyed to its verse 0), with the first
// verse of that book or chapter, before whose comment it belongs. Its markup
// is as a comment's.
struct SwordIntroduction {
    quint32 firstVerse = 0;
    QString markup;
};

// A commentary read in canonical order.
struct SwordCommentary {
    QList<SwordComment> comments;
    // In canonical order, a book's before its first chapter's; the module's
    // and the testaments' own are left out.
    QList<SwordIntroduction> introductions;
    // Verses of the module's versification that the canon lacks; their
    // comments were left out.
    qsizetype versesOutsideTheCanon = 0;
};

struct SwordEntry {
    QString key; // the headword, or the Strong's number of a lexicon
    QString markup;
};

// One book of libsword's KJV versification.
struct SwordBook {
    QString longName;
    QString osisName;
    QList<qint32> verseCounts; // per chapter
};

using ProgressCallback = std::function<void(qsizetype done, qsizetype total)>;

class SwordLibrary {
public:
    // Loads every module libsword finds (SWORD_PATH, ~/.sword, /etc/sword.conf,
    // /usr/share/sword).
    SwordLibrary();
    ~SwordLibrary();
    SwordLibrary(const SwordLibrary&) = delete;
    SwordLibrary& operator=(const SwordLibrary&) = delete;

    [[nodiscard]] QList<SwordModuleInfo> Modules() const;
    // By module name, else by abbreviation when exactly one module has it;
    // case is ignored.
    [[nodiscard]] std::optional<SwordModuleInfo> FindModule(QStringView name) const;

    [[nodiscard]] SwordBible ReadBible(const QString& moduleName,
                                       const ProgressCallback& progress) const;
    // Lexicon keys are Strong's numbers: the key is the number without
    // leading zeros; every number appears once.
    [[nodiscard]] QList<SwordEntry> ReadLexicon(const QString& moduleName,
                                                const ProgressCallback& progress) const;
    // Every entry of a dictionary once, in the module's order.
    [[nodiscard]] QList<SwordEntry> ReadDictionary(const QString& moduleName,
                                                   const ProgressCallback& progress) const;

    // The comments of a commentary, each once, in the order of their first
    // verses.
    [[nodiscard]] SwordCommentary ReadCommentary(const QString& moduleName,
                                                 const ProgressCallback& progress) const;

    [[nodiscard]] static QList<SwordBook> KjvVersification();

private:
    class Private;
    std::unique_ptr<Private> m_private;
};
