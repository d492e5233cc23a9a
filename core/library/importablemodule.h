#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A SWORD module that the importer can build into a module the reader knows,
// and which module that is. The importer decides it for `versora-tool import`
// and for the reader's first start alike, so both name a module the same.

enum class SwordSourceKind { Bible, GreekLexicon, HebrewLexicon, Dictionary, Commentary };

struct ImportableModule {
    QString swordName;   // such as "engKJV2006eb"
    QString code;        // the module it becomes, such as "KJV"
    QString description; // the SWORD module's own
};

// A Bible, a dictionary or a commentary whose name or abbreviation is, in
// any case, the code of a translation, dictionary or commentary of the
// catalogue lists becomes that module; a Strong's lexicon becomes "Greek" or "Hebrew". Nothing for any
// other module, which the reader would not show.
[[nodiscard]] std::optional<QString> ImportCodeOf(SwordSourceKind kind, QStringView name,
                                                  QStringView abbreviation);
