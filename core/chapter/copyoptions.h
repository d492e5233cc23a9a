#pragma once

class Settings;

// How Copy writes a passage, chosen once with "Copy Options..." and kept in
// the settings' section "Copy".
struct CopyOptions {
    bool referenceAfter = false; // the reference line below the text rather than above
    bool verseNumbers = true;
    bool strongsNumbers = false;
    bool highlights = false; // the reader's, as the chapter shows them

    bool operator==(const CopyOptions&) const = default;
};

// Section "Copy"; an absent key keeps its default, any value other than 0
// counts as on.
[[nodiscard]] CopyOptions LoadCopyOptions(const Settings& settings);
void SaveCopyOptions(const CopyOptions& options, Settings& settings);
