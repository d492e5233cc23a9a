#pragma once

#include "core/scripture/canon.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Bible references as sources write them, turned into the form the reader
// looks up when a cross reference is double-clicked: "{Gen-3-16}", with the
// canon's abbreviations. Only verses of the canon are turned into that form;
// anything else is left for the caller to keep as plain text.

// "{Gen-3-16}". The reference must be a canon verse.
[[nodiscard]] QString CrossReferenceTag(Reference reference);

// The book (1..66) a name stands for: the canon's full name or abbreviation,
// the full name with "1"/"2"/"3" for "I"/"II"/"III", and a few common forms
// ("Psalm", "Revelation", "Song of Songs"); case is ignored. 0 when unknown.
[[nodiscard]] qint32 FindBookByName(QStringView name);

// An OSIS reference such as "Gen.3.16", "Gen.3.16-Gen.3.20" (its first verse),
// "Ps.23" (verse 1) or "Bible:Gen.3.16". Empty when it names no canon verse.
[[nodiscard]] std::optional<Reference> ParseOsisReference(QStringView osisReference);

// A reference list as a module wrote it for libsword to read, with "jud"
// before a chapter written "Judg": libsword reads "jud" as Jude, while the
// Scofield notes write Judges so ("jud 17:6") and Jude as "jude", and a
// chapter past Jude's one shows that no module means Jude by it.
[[nodiscard]] QString WithJudgesSpelledOut(const QString& written);

// One piece of a plain-text reference list: a canon verse, or text that names
// none and is kept as it is written.
struct ReferencePiece {
    std::optional<Reference> reference;
    QString text;

    friend bool operator==(const ReferencePiece&, const ReferencePiece&) = default;
};

// A list such as "Isaiah 57:15; 66:2" or "See Exodus 20:13-15,17": entries
// apart by ";", a book name that carries over to the entries after it,
// further verses after "," and ranges from their first verse; a book of one
// chapter may be cited by verse alone ("Jude 3"). A leading "See"
// and trailing words ("Deuteronomy 32:43 LXX") are dropped; an entry whose
// book is not in the canon ("Wisdom 14:21") is kept as text, and so are the
// bare numbers that follow it.
[[nodiscard]] QList<ReferencePiece> ParsePlainReferences(QStringView text);
