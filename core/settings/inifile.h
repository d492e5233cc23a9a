#pragma once

#include "core/settings/inidocument.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A settings file in the INI layout with the semantics the program relies on:
// those of the platform's profile functions. Sections and keys match without
// regard to case, blanks around names and values and one pair of quotes
// around a whole value are no part of them, a value such as \red0\green0\blue0
// keeps its backslashes (nothing is escaped), a missing key gives the
// caller's default while a key present with an empty value gives the empty
// string, integers are signed decimal text, and the file is UTF-8. Where a
// section or key occurs twice, the first one counts.
//
// The file is read once and kept in memory; it is read again only when it
// has changed on disk, which other processes (versora-tool, a second reader)
// may do at any time. Every save replaces the whole file through a temporary
// file and a rename, so a crash or a full disk leaves either the old file or
// the new one on disk. Writers in several processes take turns through a lock
// file beside it, and each reads the file again under the lock when it has
// changed, so no one's save drops another's newer keys. A file that exists
// but cannot be read gives the defaults and is never replaced.
class IniFile {
public:
    // Told, in a sentence fit for the user, when the file cannot be read (once,
    // until it can be read again) or when a save fails (once, until a save
    // succeeds again).
    using ProblemHandler = std::function<void(const QString& message)>;

    explicit IniFile(QString path, ProblemHandler onProblem = {});

    static constexpr qsizetype MaxValueLength = 4095;
    static constexpr int LockWaitMilliseconds = 5000;

    [[nodiscard]] QString ReadString(const QString& section, const QString& key,
                                     const QString& defaultValue) const;
    [[nodiscard]] qint32 ReadInt(const QString& section, const QString& key,
                                 qint32 defaultValue) const;

    // Saves the file with the new value at once, unless writes are held.
    // False when the file could not be written, or could not be read first;
    // the previous file is then left as it was, and reads give what it holds. Line breaks inside a value become blanks, since
    // they would otherwise start a line of their own.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInt(const QString& section, const QString& key, qint32 value);

    // The writes made from HoldWrites to the matching SaveHeldWrites go to
    // the file in one save, which leaves the file as the same writes one by
    // one would have left it. Holds nest; the outermost one saves.
    void HoldWrites();
    bool SaveHeldWrites();

    // Why the file could not be read; empty when it could, or does not exist.
    [[nodiscard]] const QString& ReadError() const;
    [[nodiscard]] const QString& Path() const { return m_path; }

private:
    // What tells one state of the file on disk from another.
    struct Stamp {
        bool exists = false;
        qint64 device = 0, inode = 0, size = 0;
        qint64 modified = 0, changed = 0; // nanoseconds
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Change {
        QString section, key, value;
    };

    [[nodiscard]] Stamp StampOnDisk() const;
    void Refresh() const;
    void Load() const;
    bool Save();
    void DropUnsaved();
    bool SaveFailed(const QString& why);
    void Tell(const QString& message) const;

    QString m_path;
    ProblemHandler m_onProblem;
    // The file as last read or saved, with the changes not saved yet.
    mutable IniDocument m_document;
    mutable std::optional<Stamp> m_loaded;
    mutable QString m_readError;
    QList<Change> m_unsaved;
    int m_holds = 0;
    bool m_saveFailed = false;
};
