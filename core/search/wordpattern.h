#pragma once

#include <QChar>
#include <QString>

// The LIKE pattern that finds a search word: "%word%" for a partial match,
// "% word %" for a whole word in words between single blanks
// (searchwords.h). The typed text stands for itself: its "%", "_" and
// LikeEscape are escaped, so the pattern goes with ESCAPE '\'.
inline constexpr QChar LikeEscape = u'\\';

[[nodiscard]] QString WordLikePattern(const QString& word, bool partialMatch);
