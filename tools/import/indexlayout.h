#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A SWORD module's conf names the driver that reads its files, and libsword
// trusts it. The compressed verse drivers come in two index layouts: zCom
// and zText keep 10 bytes per verse (block, offset, a 16-bit size), zCom4
// and zText4 12 (a 32-bit size). A module whose conf names the one while
// its index has the other reads as nothing at all (libsword says "Error
// reading ulCompOffset"): Debian 12's MHCC declares zCom4 on zCom files.

// One index file of a testament, ot.?zv or nt.?zv, and the entries the
// module's versification gives that testament (its verses with the
// headings of module, testament, books and chapters).
struct VerseIndexFile {
    qint64 bytes = 0;
    qint64 entries = 0;
};

// The driver whose layout the index files have, when the declared driver
// is a compressed verse driver and its layout does not fit them; nothing
// when it fits, when no layout fits, and for any other driver. An empty
// file (a testament the module lacks) fits either layout.
[[nodiscard]] std::optional<QString> DriverFittingIndex(QStringView declaredDriver,
                                                        const QList<VerseIndexFile>& files);
