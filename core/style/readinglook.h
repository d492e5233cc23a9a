#pragma once

#include "core/style/stylesheet.h"
#include "core/style/zoom.h"

#include <QObject>

class Settings;

// How the texts look: the owner of the style sheet the settings hold, which
// it loads and saves, and of the look it is shown in now, in the desktop's
// colour scheme and at the reader's zoom. The pages show every chapter and
// look-up in Shown(), and show their text again whenever it changes.
class ReadingLook : public QObject {
    Q_OBJECT

public:
    explicit ReadingLook(QObject* parent = nullptr);

    // Takes the sheet from the settings (LoadStyleSheet), once for the
    // session.
    void Load(const Settings& settings);
    // Writes the saved sheet to the settings (SaveStyleSheet).
    void Save(Settings& settings) const;

    // The sheet as the settings hold it: light, at the font size.
    [[nodiscard]] const StyleSheet& Saved() const { return m_saved; }
    // What leaves the screen, the clipboard's HTML and printed or exported
    // pages, goes onto white paper: it keeps the saved sheet's light colours
    // and font size whatever the screen shows.
    [[nodiscard]] const StyleSheet& Paper() const { return m_saved; }
    // The saved sheet with the scheme's colours, the zoomed size and the
    // header made of them.
    [[nodiscard]] const StyleSheet& Shown() const { return m_shown; }
    [[nodiscard]] int Zoom() const { return m_zoom; }
    [[nodiscard]] ColourScheme Scheme() const { return m_scheme; }

    // The font dialog chose a face and a size in half-points: the saved
    // sheet takes them and is saved at once, in one save, and then the size
    // chosen is the size shown.
    void ChooseFont(const QString& face, qint32 size, Settings& settings);
    // The font dialog chose a face alone: the saved sheet takes it and is
    // saved at once, and the size and the zoom stay as they are.
    void ChooseFace(const QString& face, Settings& settings);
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
    void SaveFont(const QString& face, qint32 size, Settings& settings);

    StyleSheet m_saved;
    StyleSheet m_shown;
    int m_zoom = NormalZoom;
    ColourScheme m_scheme = ColourScheme::Light;
};
