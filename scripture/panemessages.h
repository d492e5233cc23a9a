#pragma once

#include <QEvent>

// The three pane messages. Each is an event type of its own; the sender fills
// the shared reading state first (readingstate.h), then broadcasts the event
// to every widget below the main window (app/broadcast.h). Receivers act only
// when they own the request.
inline constexpr QEvent::Type WM_READER_COMMAND = static_cast<QEvent::Type>(1036);
inline constexpr QEvent::Type WM_NAVIGATION_MODE = static_cast<QEvent::Type>(1037);
inline constexpr QEvent::Type WM_LOOKUP_WORD = static_cast<QEvent::Type>(1038);
