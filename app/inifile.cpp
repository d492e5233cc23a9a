#include "app/inifile.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace {

struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<QStringView> SectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<KeyLine> ParseKeyLine(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || line.trimmed().startsWith(u';'))
        return std::nullopt;
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1)};
}

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// No lines for a missing file; nothing at all for one that exists but cannot
// be read, which a write must not replace: it still holds the user's settings.
std::optional<QStringList> ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            return std::nullopt;
        return QStringList();
    }
    QByteArray bytes = file.readAll();
    // Editors on other systems start a UTF-8 file with a byte order mark;
    // it would otherwise hide the first section's name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    // Every carriage return at a line's end, so "\r\r\n" too (a file that
    // went through a CRLF conversion twice): one left in a value would be
    // lost by the next write of any other key. Writes turn a carriage return
    // in a value into a blank, so none ever belongs to a value.
    for (QString& line : lines) {
        while (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Where a key stands in the file: the line of the key itself, or, when the
// key is absent, the line to insert it at (-1 when the section is absent too).
struct Location {
    qsizetype keyLine = -1;
    qsizetype insertLine = -1;
};

Location Locate(const QStringList& lines, const QString& section, const QString& key)
{
    Location location;
    bool inSection = false;
    bool sectionSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            if (inSection)
                break; // only the first section of that name counts
            inSection = SameName(*name, section);
            sectionSeen = sectionSeen || inSection;
            if (inSection)
                location.insertLine = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const auto keyLine = ParseKeyLine(lines[i]);
        if (keyLine && SameName(keyLine->key, key)) {
            location.keyLine = i;
            return location;
        }
        if (!lines[i].trimmed().isEmpty())
            location.insertLine = i + 1;
    }
    if (!sectionSeen)
        location.insertLine = -1;
    return location;
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = (lines.join(u'\n') + u'\n').toUtf8();
    // A short text stays in the device's buffer until commit, and commit
    // would rename the file into place even when writing that buffer out
    // failed, say on a full disk: flush first, and look.
    if (file.write(text) != text.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<qint32> ParseLeadingInteger(QStringView text)
{
    text = text.trimmed();
    qint64 value = 0;
    qsizetype position = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        position = 1;
    const qsizetype firstDigit = position;
    while (position < text.size() && text[position].isDigit() && text[position].unicode() < 128) {
        value = qMin<qint64>(value * 10 + (text[position].unicode() - u'0'), qint64(1) << 40);
        ++position;
    }
    if (position == firstDigit)
        return std::nullopt;
    return qint32(negative ? -value : value); // wraps like the platform's own reader
}

} // namespace

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const QStringList lines = ReadLines(m_path).value_or(QStringList());
    const Location location = Locate(lines, section, key);
    if (location.keyLine < 0)
        return defaultValue;
    return ParseKeyLine(lines[location.keyLine])->value.left(MaxValueLength).toString();
}

qint32 IniFile::ReadInt(const QString& section, const QString& key, qint32 defaultValue) const
{
    const QStringList lines = ReadLines(m_path).value_or(QStringList());
    const Location location = Locate(lines, section, key);
    if (location.keyLine < 0)
        return defaultValue;
    return ParseLeadingInteger(ParseKeyLine(lines[location.keyLine])->value).value_or(0);
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // The reader, versora-tool and a second reader may write at the same
    // time; without the lock one's rewrite of the file could drop the
    // other's key. A lock left by a process that died is taken over.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds))
        return false;
    QString flatValue = value;
    flatValue.replace(u'\r', u' ').replace(u'\n', u' ');
    std::optional<QStringList> read = ReadLines(m_path);
    if (!read)
        return false;
    QStringList& lines = *read;
    const Location location = Locate(lines, section, key);
    if (location.keyLine >= 0) {
        const QStringView storedKey = ParseKeyLine(lines[location.keyLine])->key;
        lines[location.keyLine] = storedKey.toString() + u'=' + flatValue;
    } else if (location.insertLine >= 0) {
        lines.insert(location.insertLine, key + u'=' + flatValue);
    } else {
        lines << u'[' + section + u']' << key + u'=' + flatValue;
    }
    return WriteLines(m_path, lines);
}

bool IniFile::WriteInt(const QString& section, const QString& key, qint32 value)
{
    return WriteString(section, key, QString::number(value));
}
