#include "core/settings/inifile.h"

#include "fuzz/fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <utility>

namespace {

// Every section and key the program reads or writes.
constexpr std::array<std::pair<const char*, const char*>, 20> SettingsKeys = {{
    {"Misc", "WindowPos"}, {"Misc", "key"},
    {"Search", "0"}, {"Search", "1"}, {"Search", "2"}, {"Search", "3"},
    {"Search", "4"}, {"Search", "5"}, {"Search", "6"},
    {"Font", "fontface"}, {"Font", "size"}, {"Font", "normal"}, {"Font", "verse"},
    {"Font", "strong"}, {"Font", "footnote"}, {"Font", "crossref"}, {"Font", "background"},
    {"Font", "ActiveVerse"}, {"Font", "HighLight"}, {"Font", "SearchHighLight"},
}};

const QString Missing = QStringLiteral("\x01missing");
constexpr qint32 MissingInt = -1234567;

struct Reading {
    QString text;
    qint32 number = 0;
    friend bool operator==(const Reading&, const Reading&) = default;
};

using Readings = std::array<Reading, SettingsKeys.size()>;

Readings ReadAll(const IniFile& ini)
{
    Readings readings;
    for (size_t i = 0; i < SettingsKeys.size(); ++i) {
        const auto [section, key] = SettingsKeys[i];
        readings[i] = {ini.ReadString(QLatin1String(section), QLatin1String(key), Missing),
                       ini.ReadInt(QLatin1String(section), QLatin1String(key), MissingInt)};
    }
    return readings;
}

// The name as a person might have typed it in the file: each letter's case
// flipped where its bit in `flips` is set. Names match without regard to case.
QString Retyped(const char* name, quint32 flips)
{
    QString text = QLatin1String(name);
    for (qsizetype i = 0; i < text.size() && i < 32; ++i) {
        if (flips & (1u << i))
            text[i] = text[i].isUpper() ? text[i].toLower() : text[i].toUpper();
    }
    return text;
}

// One process, one folder: a folder per input would cost more than the input.
// In memory where there is a tmpfs: every write flushes the file to disk,
// which would otherwise cost more than all the rest.
QString SettingsPath()
{
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QTemporaryDir folder(base + QStringLiteral("/versora-fuzz-XXXXXX"));
    return folder.filePath(QStringLiteral("Versora.ini"));
}

void ReplaceFile(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile file(path);
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz folder takes a file");
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

} // namespace

// Arbitrary bytes as the settings file; then one of the program's keys,
// typed in any case, is written with an arbitrary value. The value must read
// back as written (line breaks flattened to blanks, then as the platform's
// profile functions read any value, cut at the read limit),
// and every other key must read as before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t written = input.ConsumeIntegralInRange<size_t>(0, SettingsKeys.size() - 1);
    const QString section = Retyped(SettingsKeys[written].first, input.ConsumeIntegral<quint32>());
    const QString key = Retyped(SettingsKeys[written].second, input.ConsumeIntegral<quint32>());
    const bool asInteger = input.ConsumeBool();
    const qint32 number = input.ConsumeIntegral<qint32>();
    const int repeats = input.ConsumeIntegralInRange(1, 128); // reaches past the read limit
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(64)).repeated(repeats);

    const QString path = SettingsPath();
    ReplaceFile(path, input.ConsumeRemainingBytes<uint8_t>());
    IniFile ini(path);
    const Readings before = ReadAll(ini);

    QString expected;
    if (asInteger) {
        FuzzCheck(ini.WriteInt(section, key, number), "an integer is written");
        expected = QString::number(number);
    } else {
        FuzzCheck(ini.WriteString(section, key, value), "a string is written");
        const QString flat = QString(value).replace(u'\r', u' ').replace(u'\n', u' ');
        expected = IniDocument::AsRead(flat).left(IniFile::MaxValueLength);
    }

    const Readings after = ReadAll(ini);
    for (size_t i = 0; i < SettingsKeys.size(); ++i) {
        if (i == written)
            FuzzCheck(after[i].text == expected, "the written value reads back");
        else
            FuzzCheck(after[i] == before[i], "every other key reads as before");
    }
    if (asInteger)
        FuzzCheck(after[written].number == number, "the written integer reads back");
    return 0;
}
