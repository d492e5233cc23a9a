#pragma once

#include <QString>

// A settings file in the INI layout with the semantics the program relies on:
// sections and keys match without regard to case, values are stored verbatim
// (a value such as \red0\green0\blue0 keeps its backslashes; nothing is quoted
// or escaped), a missing key gives the caller's default while a key present
// with an empty value gives the empty string, integers are signed decimal
// text, and the file is UTF-8. Where a section or key occurs twice, the first
// one counts.
//
// Every write replaces the whole file through a temporary file and a rename,
// so a crash leaves either the old file or the new one on disk. Writers in
// several processes take turns through a lock file beside it.
class IniFile {
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    static constexpr qsizetype MaxValueLength = 4095;
    static constexpr int LockWaitMilliseconds = 5000;

    [[nodiscard]] QString ReadString(const QString& section, const QString& key,
                                     const QString& defaultValue) const;
    [[nodiscard]] qint32 ReadInt(const QString& section, const QString& key,
                                 qint32 defaultValue) const;

    // False when the file could not be written; the previous file is then
    // left as it was. Line breaks inside a value become blanks, since they
    // would otherwise start a line of their own.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInt(const QString& section, const QString& key, qint32 value);

    [[nodiscard]] const QString& Path() const { return m_path; }

private:
    QString m_path;
};
