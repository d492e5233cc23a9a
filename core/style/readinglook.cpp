#include "core/style/readinglook.h"

ReadingLook::ReadingLook(QObject* parent) : QObject(parent) {}

void ReadingLook::SetStyle(const StyleSheet& saved)
{
    m_saved = saved;
    Restyle();
}

void ReadingLook::ChooseFont(const StyleSheet& saved)
{
    m_saved = saved;
    m_zoom = NormalZoom;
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
    shown.documentHeader = DocumentHeaderOf(shown);
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    Q_EMIT lookChanged();
}
