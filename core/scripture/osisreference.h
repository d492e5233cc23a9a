#pragma once

#include "core/scripture/canon.h"

#include <QString>
#include <QStringView>

#include <optional>

// "John.3.16": a verse as OSIS names it, the form other Bible programs read
// and write. The canon table's abbreviations are the OSIS book names.
[[nodiscard]] QString OsisReference(Reference reference);

// The verse an OSIS reference names; nothing for any other text, a book
// name in another case among them, or a verse the canon lacks.
[[nodiscard]] std::optional<Reference> ReadOsisReference(QStringView text);
