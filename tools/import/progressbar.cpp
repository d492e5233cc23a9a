/*
 * Redraws one line on standard error in place: each write begins with a carriage return and ends
 * without a line feed. The line feed follows when the label changes or the object is destroyed,
 * provided something was drawn.
 */
#include "tools/import/progressbar.h"

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int BarWidth = 30;

} // namespace

ProgressBar::ProgressBar() : m_enabled(isatty(fileno(stderr)) != 0) {}

ProgressBar::~ProgressBar()
{
    if (m_drawn)
        std::fputc('\n', stderr);
}

void ProgressBar::Update(const QString& label, qsizetype done, qsizetype total)
{
    if (!m_enabled)
        return;
    if (label != m_label) {
        if (m_drawn)
            std::fputc('\n', stderr);
        m_label = label;
        m_lastPermille = -1;
    }
    // Thousandths, so that calls that would not change the line can be skipped. 250 of 1000 gives
    // 250: 7 of the 30 marks and 25%. An unknown total gives -1, which is not skipped, since the
    // count itself may have changed.
    const int permille = total > 0 ? int(qMin<qsizetype>(done, total) * 1000 / total) : -1;
    if (permille >= 0 && permille == m_lastPermille)
        return;
    m_lastPermille = permille;
    m_drawn = true;
    if (permille < 0) {
        std::fprintf(stderr, "\r%s %lld", qUtf8Printable(m_label), static_cast<long long>(done));
    } else {
        const int filled = permille * BarWidth / 1000;
        std::fprintf(stderr, "\r%s [%s%s] %3d%%", qUtf8Printable(m_label),
                     QByteArray(filled, '#').constData(),
                     QByteArray(BarWidth - filled, '.').constData(), permille / 10);
    }
    std::fflush(stderr);
}
