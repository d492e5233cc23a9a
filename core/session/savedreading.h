#pragma once

#include "core/session/readingsession.h"

class Settings;

// The reading state the settings keep from one run to the next: the recent
// searches, the current reference and the zoom. It is read once when the
// window opens and written when it closes, here side by side.
[[nodiscard]] SavedReading LoadSavedReading(const Settings& settings);

// Writes the session's state in the order the file has always had it: the
// recent searches, the current reference, then the zoom.
void SaveReading(const ReadingSession& session, Settings& settings);

[[nodiscard]] QStringList LoadRecentSearches(const Settings& settings);

// A saved reference that names no verse of the canon (a hand-edited file)
// is replaced by Genesis 1:1, so the chapter reader never sees it.
[[nodiscard]] Reference LoadCurrentReference(const Settings& settings);
