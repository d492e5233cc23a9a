#pragma once

#include <QString>

// A one-line progress bar on standard error for the long parts of an import.
// It is drawn only when standard error is a terminal, so that logs (CI, the
// test fixtures) get no lines of carriage returns.
class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // A new label starts a new line. `total` 0: not known yet; the count
    // alone is shown.
    void Update(const QString& label, qsizetype done, qsizetype total);

private:
    QString m_label;
    bool m_enabled = false;
    bool m_drawn = false;
    int m_lastPermille = -1;
};
