#pragma once

#include "data/biblemodule.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The data side of a Bible page: it keeps the page's module open for the
// page's lifetime and turns a chapter into the chapter document, the RTF the
// page shows, with the codes of its verses. A chapter is never cached; every
// display reads its rows again.
class BibleModuleReader {
public:
    // Opens the module at `modulePath` with the module password, releasing
    // one opened before. Throws ModuleError; a failure leaves this reader
    // without a module, remembering why, so that every later chapter fails
    // again with the same error.
    void OpenModule(const QString& modulePath);

    // `document` = `header`, each verse's Text as a group of its own (see
    // AppendVerseGroup) followed by "\par ", then "}";
    // `codes` = the chapter's verse codes in verse order. A chapter the canon
    // lacks gives the header and "}" and no codes. Throws ModuleError (see
    // OpenedModule; "... has too few rows." for a module that lacks a verse
    // of the chapter), after which `document` and `codes` are not to be used.
    void BuildChapterDocument(const QString& header, qint32 book, qint32 chapter,
                              QString& document, QList<quint32>& codes);

    // The open module; nullptr when none is.
    [[nodiscard]] const std::shared_ptr<const BibleModule>& Module() const { return m_module; }
    // The open module; throws the error that kept it from opening, or
    // ErrorKind::NoModule when none was ever opened.
    [[nodiscard]] const BibleModule& OpenedModule() const;

private:
    std::shared_ptr<const BibleModule> m_module;
    std::optional<ModuleError> m_openFailure;
};
