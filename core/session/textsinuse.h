#pragma once

#include "core/chapter/biblemodulereader.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulekey.h"

#include <QList>
#include <QString>

#include <memory>

// A translation the reader opened at start: its tab shows it under its code.
struct OpenTranslation {
    QString code;
    QString longName;
    bool builtIn = false; // one of the translations the program knows by code
    // Its module, or why the module did not open: every chapter and search
    // of it then reports that again.
    BibleModuleReader reader;
};

// The texts the reader has open, in the order their tabs stand, and which of
// them is in front. Only the translation in front shows the current chapter
// and answers the searches; each other one shows the chapter when it comes
// to the front.
class TextsInUse {
public:
    // Opens every translation of the catalogue with the key, in its order,
    // each module once; one that fails is reported (ReportError) and kept
    // with its error. The first one is in front.
    void OpenTranslations(const ModuleCatalogue& translations, const ModuleKey& key);

    [[nodiscard]] const QList<OpenTranslation>& Translations() const { return m_translations; }
    // The index of the translation in front; 0 also when there is none.
    [[nodiscard]] qsizetype FrontIndex() const { return m_front; }
    // nullptr while no translation is installed.
    [[nodiscard]] const OpenTranslation* TranslationInFront() const;
    // An index outside the list is ignored.
    void BringToFront(qsizetype index);

    // The Bible a cross reference is read from: the last of the known
    // translations whose module opened, so that the verse comes in a
    // translation the reader knows by its code; a further module only when
    // none of them opened. nullptr when no module opened.
    [[nodiscard]] std::shared_ptr<const BibleModule> CrossReferenceSource() const;

private:
    QList<OpenTranslation> m_translations;
    qsizetype m_front = 0;
};
