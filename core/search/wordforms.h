#pragma once

#include <QString>
#include <QStringList>

// The forms in which a search word is looked for: folded first
// (searchfolding.h), then as typed, or only as typed when folding changes
// nothing that LIKE does not ignore anyway (the case of ASCII letters). So a
// module of the older format, whose words kept their accents, answers as it
// always did, and a word of ASCII letters is matched exactly as it always
// was. A verse answers the word when its words answer either form.
[[nodiscard]] QStringList SearchWordForms(const QString& word);
