#pragma once

#include <QString>
#include <QStringView>

// The bare Strong's number of a tagged one, as the reader shows it between
// "<" and ">": "strong:H07225" (an OSIS lemma), "StrongsGreek:25" (a TEI
// reference target) and "G0025" (a ThML sync value) all give the digits
// without prefix letter or leading zeros. Empty when the text names no
// Strong's number, such as "Nave:AARON" or "lemma.TR:agape".
[[nodiscard]] QString BareStrongsNumber(QStringView tagged);
