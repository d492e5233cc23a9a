#pragma once

#include "data/recordset.h"

#include <QList>
#include <QString>

#include <memory>

// The data side of a Bible page: it keeps the page's module open for the
// page's lifetime and turns a chapter into the chapter document, the RTF the
// page shows, with the codes of its verses. A chapter is never cached; every
// display reads its rows again.
class BibleModuleReader {
public:
    BibleModuleReader() = default;
    ~BibleModuleReader();
    BibleModuleReader(const BibleModuleReader&) = delete;
    BibleModuleReader& operator=(const BibleModuleReader&) = delete;

    // Opens the whole BibleTable of the module at `modulePath` as the main
    // recordset, releasing one opened before. On success the shared verse
    // recordset designates it. Throws ComError; a failure leaves the shared
    // verse recordset as it was and this reader without a usable recordset,
    // so that every later chapter fails again.
    void OpenModule(const QString& modulePath);

    // `document` = `header`, each verse's Text as a group of its own (see
    // AppendVerseGroup) followed by "\par ", then "}";
    // `codes` = the chapter's verse codes in verse order. A chapter the canon
    // lacks gives the header and "}" and no codes. Throws ComError (E_POINTER
    // without a recordset; the data layer's error for a module with too few
    // rows), after which `document` and `codes` are not to be used.
    void BuildChapterDocument(const QString& header, qint32 book, qint32 chapter,
                              QString& document, QList<quint32>& codes);

    // The connection string of the open module; the search of the page uses
    // it too. It holds the module password: never show or log it.
    [[nodiscard]] const QString& ConnectionString() const { return m_strConnection; }

private:
    void ReleaseRecordset();

    CCustomRs m_row;
    QString m_strSql;
    QString m_strConnection;
    // Shared, because the shared verse recordset may outlive the page.
    std::shared_ptr<Recordset> m_pRecordset;
};

// The recordset the verse reader reads: the main recordset of the reader that
// opened its module last. Empty until one has.
[[nodiscard]] std::shared_ptr<Recordset> SharedVerseRecordset();

// Lets go of the shared verse recordset (tests start from none).
void ReleaseSharedVerseRecordset();

// Stores in `text` the Text of the row at absolute verse index `index` of the
// shared verse recordset. Any failure leaves `text` as it was and is not
// reported: the Lookup page then shows an empty verse.
void ReadVerseText(qint32 index, QString& text);
