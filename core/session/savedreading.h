#pragma once

#include "core/session/readingsession.h"

#include <QStringView>

#include <array>

// The searches offered in the search box until the user has made his own.
extern const std::array<QStringView, 7> DefaultSearches;

// The reading state as the settings file saved it when the program last
// closed: the recent searches and the current reference. It is read once at
// start-up; the main window saves the same values when it closes.
[[nodiscard]] SavedReading LoadSavedReading();

[[nodiscard]] QStringList LoadRecentSearches();

// A saved reference that names no verse of the canon (a hand-edited file)
// is replaced by Genesis 1:1, so the chapter reader never sees it.
[[nodiscard]] Reference LoadCurrentReference();
