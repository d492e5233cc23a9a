#pragma once

#include "core/style/stylesheet.h"
#include "core/style/zoom.h"

#include <QObject>

// How the texts are shown now: the style sheet as the settings hold it, in
// the desktop's colour scheme and at the reader's zoom. The pages show every
// chapter and look-up in Shown(), and show their text again whenever it
// changes; the saved sheet itself, which printing uses, is left as it is.
class ReadingLook : public QObject {
    Q_OBJECT

public:
    explicit ReadingLook(QObject* parent = nullptr);

    // The saved sheet with the scheme's colours, the zoomed size and the
    // header made of them.
    [[nodiscard]] const StyleSheet& Shown() const { return m_shown; }
    [[nodiscard]] int Zoom() const { return m_zoom; }
    [[nodiscard]] ColourScheme Scheme() const { return m_scheme; }

    // The sheet as loaded from the settings.
    void SetStyle(const StyleSheet& saved);
    // The font dialog chose a font: the size it chose is the size shown.
    void ChooseFont(const StyleSheet& saved);
    void SetScheme(ColourScheme scheme);
    // Clamped to SmallestZoom .. LargestZoom.
    void SetZoom(int zoom);
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // Steps in (positive) or out (negative), as the wheel turns.
    void ZoomBy(int steps);

Q_SIGNALS:
    // Shown() changed; nothing is sent when a request leaves it as it was.
    void lookChanged();

private:
    void Restyle();

    StyleSheet m_saved;
    StyleSheet m_shown;
    int m_zoom = NormalZoom;
    ColourScheme m_scheme = ColourScheme::Light;
};
