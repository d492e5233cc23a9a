/*
 * Keeps the saved style sheet apart from the one on show. Changes of font, scheme or zoom end in
 * Restyle, which derives the shown sheet afresh from the saved one; scheme and zoom never alter
 * the saved sheet.
 */
#include "core/style/readinglook.h"

#include "core/settings/settings.h"

ReadingLook::ReadingLook(QObject* parent) : QObject(parent) {}

void ReadingLook::Load(const Settings& settings)
{
    m_saved = LoadStyleSheet(settings);
    Restyle();
}

void ReadingLook::Save(Settings& settings) const
{
    SaveStyleSheet(m_saved, settings);
}

void ReadingLook::ChooseFont(const QString& face, qint32 size, Settings& settings)
{
    // Set directly rather than through SetZoom, so that the Restyle in SaveFont sends one signal
    // for size and zoom together.
    m_zoom = NormalZoom;
    SaveFont(face, size, settings);
}

void ReadingLook::ChooseFace(const QString& face, Settings& settings)
{
    SaveFont(face, m_saved.size, settings);
}

void ReadingLook::SaveFont(const QString& face, qint32 size, Settings& settings)
{
    m_saved.fontface = face;
    m_saved.size = size;
    m_saved.documentHeader = DocumentHeaderOf(m_saved);
    {
        // The inner scope ends the batch before Restyle can emit lookChanged.
        const SettingsWriteBatch oneSave(settings);
        Save(settings);
    }
    Restyle();
}

void ReadingLook::SetScheme(ColourScheme scheme)
{
    m_scheme = scheme;
    Restyle();
}

void ReadingLook::SetZoom(int zoom)
{
    m_zoom = ClampZoom(zoom);
    Restyle();
}

void ReadingLook::ZoomIn()
{
    SetZoom(ZoomedIn(m_zoom));
}

void ReadingLook::ZoomOut()
{
    SetZoom(ZoomedOut(m_zoom));
}

void ReadingLook::ResetZoom()
{
    SetZoom(NormalZoom);
}

void ReadingLook::ZoomBy(int steps)
{
    // Stepping a local value means one Restyle however many steps are taken.
    int zoom = m_zoom;
    for (; steps > 0; --steps)
        zoom = ZoomedIn(zoom);
    for (; steps < 0; ++steps)
        zoom = ZoomedOut(zoom);
    SetZoom(zoom);
}

void ReadingLook::Restyle()
{
    StyleSheet shown = InColourScheme(m_saved, m_scheme);
    shown.size = ZoomedFontSize(m_saved.size, m_zoom);
    // Made last, since it depends on the colours and size set above.
    shown.documentHeader = DocumentHeaderOf(shown);
    if (shown == m_shown)
        return;
    // Stored before the signal, so that slots calling Shown() get the new sheet.
    m_shown = std::move(shown);
    Q_EMIT lookChanged();
}
