#pragma once

#include "core/session/readingsession.h"
#include "support/fixturemodules.h"

#include <QStringList>

// Opens the translations `codes`, modules of the current module folder
// (FixtureModules makes one), as the reader opens its translations at start.
inline void OpenFixtureTranslations(ReadingSession& session, const QStringList& codes)
{
    InstalledModules modules = session.Modules();
    modules.translations = {};
    for (const QString& code : codes)
        modules.translations.Append(code, code);
    session.SetModules(modules);
    session.OpenTranslations(FixtureModules::Password());
}
