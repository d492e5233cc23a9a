#pragma once

#include "core/modules/biblemodule.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Compare Verse: one verse in every translation at hand, each under its
// name, as the Compare page shows it, a copy takes it and versora-tool
// compare prints it. The words are the verse's as Copy gives them, without
// Strong's numbers, since it is the wording that is compared.

// A translation to compare in: its module code and long name, and how to
// reach its module, which throws ModuleError when it cannot be read.
struct ComparedTranslation {
    QString code;
    QString name;
    std::function<const BibleModule&()> module;
};

// The verse as one translation has it.
struct VerseInTranslation {
    QString code;
    QString name;
    std::optional<QString> words; // nothing when it lacks the verse or cannot be read
    QString failure;              // why it cannot be read
};

// In the order given; a translation that cannot be read says why and keeps
// none of the others from answering.
[[nodiscard]] QList<VerseInTranslation> CompareVerse(const QList<ComparedTranslation>& translations,
                                                     quint32 code);

// What a translation without words for the verse shows in their place.
[[nodiscard]] QString WordsOrWhyNot(const VerseInTranslation& verse);

// The Compare page's document body (lookupdocuments.h): the reference as
// its heading, then each translation's name in bold and its words.
[[nodiscard]] QString ComparisonBody(quint32 code, const QList<VerseInTranslation>& verses);

// A copy of the page: a line per translation, led by the reference with the
// module code, "John 3:16 (KJV) For God so loved ...".
[[nodiscard]] QString ComparisonAsCopied(quint32 code, const QList<VerseInTranslation>& verses);
