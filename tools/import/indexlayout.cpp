/*
 * Checks a declared verse driver against the sizes of the index files and looks for a sibling
 * driver that fits better.
 */
#include "tools/import/indexlayout.h"

#include <algorithm>
#include <array>

namespace {

struct VerseDriver {
    QStringView name;
    QStringView family; // drivers of one family read the same blocks
    qint64 entryBytes;
};

constexpr std::array<VerseDriver, 4> VerseDrivers = {{
    {u"zCom", u"zCom", 10},
    {u"zCom4", u"zCom", 12},
    {u"zText", u"zText", 10},
    {u"zText4", u"zText", 12},
}};

bool Fits(const VerseDriver& driver, const QList<VerseIndexFile>& files)
{
    // Every file must match exactly: 100 entries need 1000 bytes for zCom and 1200 for zCom4.
    return std::ranges::all_of(files, [&driver](const VerseIndexFile& file) {
        return file.bytes == 0 || file.bytes == file.entries * driver.entryBytes;
    });
}

} // namespace

std::optional<QString> DriverFittingIndex(QStringView declaredDriver,
                                          const QList<VerseIndexFile>& files)
{
    const auto declared = std::ranges::find_if(VerseDrivers, [declaredDriver](const VerseDriver& driver) {
        return driver.name.compare(declaredDriver, Qt::CaseInsensitive) == 0;
    });
    // An unknown driver has to be ruled out first, as the end iterator must not be dereferenced.
    if (declared == VerseDrivers.end() || Fits(*declared, files))
        return std::nullopt;
    for (const VerseDriver& other : VerseDrivers) {
        // Staying within the family never exchanges zCom for zText, though their entry sizes are
        // equal.
        if (other.family == declared->family && other.name != declared->name && Fits(other, files))
            return other.name.toString();
    }
    return std::nullopt;
}
