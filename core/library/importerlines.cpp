/*
 * Writes and parses the tab-separated lines by which the importer reports to the program that runs
 * it. The first field tells the two kinds of line apart, and a parser returns nothing for the
 * other kind. Writers and parsers share the same words and a count of four fields, so they must
 * change together.
 */
#include "core/library/importerlines.h"

#include <QList>

namespace {

constexpr QStringView ModuleWord = u"module";
constexpr QStringView ProgressWord = u"progress";
constexpr QStringView ReadingWord = u"reading";
constexpr QStringView WritingWord = u"writing";

QString OneField(QString text)
{
    // A tab inside a field would add a fifth one, and a line break would cut the line in two.
    return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

QList<QStringView> Fields(QStringView line)
{
    return line.trimmed().split(u'\t');
}

} // namespace

QString ImportableLine(const ImportableModule& module)
{
    return QStringList{ModuleWord.toString(), OneField(module.swordName), OneField(module.code),
                       OneField(module.description)}
        .join(u'\t');
}

std::optional<ImportableModule> ParseImportableLine(QStringView line)
{
    const QList<QStringView> fields = Fields(line);
    if (fields.size() != 4 || fields[0] != ModuleWord || fields[1].isEmpty() || fields[2].isEmpty())
        return std::nullopt;
    return ImportableModule{fields[1].toString(), fields[2].toString(), fields[3].toString()};
}

QString ProgressLine(ImportPhase phase, qsizetype done, qsizetype total)
{
    const QStringView phaseWord = phase == ImportPhase::Reading ? ReadingWord : WritingWord;
    return QStringLiteral("%1\t%2\t%3\t%4").arg(ProgressWord, phaseWord).arg(done).arg(total);
}

std::optional<int> ImportPercentOf(QStringView line)
{
    const QList<QStringView> fields = Fields(line);
    if (fields.size() != 4 || fields[0] != ProgressWord)
        return std::nullopt;
    int phaseStart = 0;
    if (fields[1] == WritingWord)
        phaseStart = 50;
    else if (fields[1] != ReadingWord)
        return std::nullopt;
    bool doneRead = false;
    bool totalRead = false;
    const qlonglong done = fields[2].toLongLong(&doneRead);
    const qlonglong total = fields[3].toLongLong(&totalRead);
    if (!doneRead || !totalRead || done < 0 || total < 0)
        return std::nullopt;
    // Writing 30 of 120 gives 30 * 50 / 120 = 12, so 62 in all. The cap keeps a count beyond its
    // total within its phase, and a total of 0 stays at the phase's start instead of dividing by
    // zero.
    const qlonglong share = total > 0 ? qMin(done, total) * 50 / total : 0;
    return phaseStart + int(share);
}
