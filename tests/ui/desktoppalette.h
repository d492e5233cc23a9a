/*
 * Gives tests a dark application palette and a guard that restores the one in force before. The
 * guard leaves setting the palette to the test.
 */
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The palette of Qt's Fusion style on a dark desktop.
inline QPalette DarkFusionPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor text(Qt::white);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// Puts the desktop's palette back however the test ends.
class DesktopPalette {
public:
    // Create it before the test sets another palette: the copy taken here is what the destructor
    // puts back, also when a failed check returns early.
    DesktopPalette() : m_before(QApplication::palette()) {}
    ~DesktopPalette() { QApplication::setPalette(m_before); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette m_before;
};
