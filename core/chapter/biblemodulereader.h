#pragma once

#include "core/modules/biblemodule.h"
#include "core/chapter/chaptertext.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The data side of a Bible page: it keeps the page's module open for the
// page's lifetime and reads a chapter into the text the page shows. A
// chapter is never cached; every display reads its rows again.
class BibleModuleReader {
public:
    // Opens the module at `modulePath` with the key, releasing one opened
    // before. Throws ModuleError; a failure leaves this reader without a
    // module, remembering why, so that every later chapter fails again with
    // the same error.
    void OpenModule(const QString& modulePath, const ModuleKey& key);

    // The chapter under the document header (see ChapterText); a chapter
    // the canon lacks has no verses. Throws ModuleError (see OpenedModule;
    // "... has too few rows." for a module that lacks a verse of the chapter).
    [[nodiscard]] ChapterText ReadChapter(QStringView header, qint32 book, qint32 chapter) const;

    // The open module; nullptr when none is.
    [[nodiscard]] const std::shared_ptr<const BibleModule>& Module() const { return m_module; }
    // The open module; throws the error that kept it from opening, or
    // ErrorKind::NoModule when none was ever opened.
    [[nodiscard]] const BibleModule& OpenedModule() const;

private:
    std::shared_ptr<const BibleModule> m_module;
    std::optional<ModuleError> m_openFailure;
};
