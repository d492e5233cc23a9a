#pragma once

class Settings;

// What "Print..." and "Export as PDF..." put on paper besides the text,
// chosen in their range dialog and kept in the settings' section "Print".
struct PrintOptions {
    bool highlights = false; // the reader's, as the chapter shows them

    bool operator==(const PrintOptions&) const = default;
};

// An absent key keeps its default, any value other than 0 counts as on.
[[nodiscard]] PrintOptions LoadPrintOptions(const Settings& settings);
void SavePrintOptions(const PrintOptions& options, Settings& settings);
