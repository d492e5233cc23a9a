#include "app/inifile.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QByteArrayList>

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

// The file's lines as stored, so that a line no write touches keeps its
// bytes, even bytes that are not UTF-8 from an editor in another encoding.
// No lines for a missing file; nothing at all for one that exists but cannot
// be read, which a write must not replace: it still holds the user's settings.
std::optional<QByteArrayList> ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            return std::nullopt;
        return QByteArrayList();
    }
    QByteArray bytes = file.readAll();
    // Editors on other systems start a UTF-8 file with a byte order mark;
    // it would otherwise hide the first section's name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QByteArrayList lines = bytes.split('\n');
    // Every carriage return at a line's end, so "\r\r\n" too (a file that
    // went through a CRLF conversion twice): one left in a value would be
    // lost by the next write of any other key. Writes turn a carriage return
    // in a value into a blank, so none ever belongs to a value.
    for (QByteArray& line : lines) {
        while (line.endsWith('\r'))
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

Location Locate(const QByteArrayList& lines, const QString& section, const QString& key)
{
    Location location;
    bool inSection = false;
    bool sectionSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        if (const auto name = SectionName(line)) {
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
        const auto keyLine = ParseKeyLine(line);
        if (keyLine && SameName(keyLine->key, key)) {
            location.keyLine = i;
            return location;
        }
        if (!line.trimmed().isEmpty())
            location.insertLine = i + 1;
    }
    if (!sectionSeen)
        location.insertLine = -1;
    return location;
}

bool WriteLines(const QString& path, const QByteArrayList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = lines.join('\n') + '\n';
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

// The whole value of the key, or nothing when the key is absent.
std::optional<QString> ReadValue(const QString& path, const QString& section, const QString& key)
{
    const QByteArrayList lines = ReadLines(path).value_or(QByteArrayList());
    const Location location = Locate(lines, section, key);
    if (location.keyLine < 0)
        return std::nullopt;
    const QString line = QString::fromUtf8(lines[location.keyLine]);
    return ParseKeyLine(line)->value.toString();
}

} // namespace

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const std::optional<QString> value = ReadValue(m_path, section, key);
    return value ? value->left(MaxValueLength) : defaultValue;
}

qint32 IniFile::ReadInt(const QString& section, const QString& key, qint32 defaultValue) const
{
    const std::optional<QString> value = ReadValue(m_path, section, key);
    return value ? ParseLeadingInteger(*value).value_or(0) : defaultValue;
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
    std::optional<QByteArrayList> read = ReadLines(m_path);
    if (!read)
        return false;
    QByteArrayList& lines = *read;
    const Location location = Locate(lines, section, key);
    if (location.keyLine >= 0) {
        const QString line = QString::fromUtf8(lines[location.keyLine]);
        const QStringView storedKey = ParseKeyLine(line)->key;
        lines[location.keyLine] = (storedKey.toString() + u'=' + flatValue).toUtf8();
    } else if (location.insertLine >= 0) {
        lines.insert(location.insertLine, (key + u'=' + flatValue).toUtf8());
    } else {
        lines << (u'[' + section + u']').toUtf8() << (key + u'=' + flatValue).toUtf8();
    }
    return WriteLines(m_path, lines);
}

bool IniFile::WriteInt(const QString& section, const QString& key, qint32 value)
{
    return WriteString(section, key, QString::number(value));
}
