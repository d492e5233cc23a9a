#pragma once

#include "core/chapter/passagereference.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/commentarymodule.h"

#include <QString>
#include <QStringList>

#include <optional>

class Settings;

// The logic of the Commentary page: the chosen commentary's comment on a
// verse, as a document body (lookupdocuments.h) under the verses it covers.
// The chosen commentary is opened the first time a verse asks for it and
// held open, so following the verse costs one indexed read; a comment on a
// passage is read once for all its verses. The introduction to a book or a
// chapter stands above the comment on its first verse, under its own
// caption. A commentary that cannot be read
// is said in the body, never in a box: the page follows every step, and a
// box at each would stop the reading.
class VerseCommentary {
public:
    // The commentaries offered, and the settings that keep the choice and
    // give the module key; both outlive this.
    VerseCommentary(const ModuleCatalogue& commentaries, Settings& settings);

    // The long names of the commentaries, in catalogue order.
    [[nodiscard]] QStringList Names() const { return m_commentaries.LongNames(); }
    // The index of the chosen commentary: the one the settings name, else the
    // first; -1 when none is installed.
    [[nodiscard]] qint32 Chosen() const { return m_chosen; }
    // Makes a valid index the chosen commentary and keeps it in the settings;
    // the next verse is read from it. Any other index changes nothing.
    void Choose(qsizetype index);

    // What the page shows for verse `code`, or nothing when the body shown
    // last covers that verse too.
    [[nodiscard]] std::optional<QString> BodyFor(quint32 code);

private:
    [[nodiscard]] QString ReadBodyFor(quint32 code);
    // Opens the chosen commentary when it is not open yet; throws ModuleError.
    const CommentaryModule& Module();

    const ModuleCatalogue& m_commentaries;
    Settings& m_settings;
    qint32 m_chosen = -1;
    std::optional<CommentaryModule> m_module;
    // The verses the comment shown covers; nothing while a message is shown.
    std::optional<VerseSpan> m_shownSpan;
    // Whether the body shown has an introduction, which the other verses of
    // its comment's passage do not show.
    bool m_shownIntroduction = false;
    // Set once the chosen commentary failed, so that it is not opened again
    // at every step.
    QString m_failure;
};

// What stands above an introduction: "Introduction to Judges" for one before
// the first verse of a book, "Introduction to Psalm 23" or "Introduction to
// Judges 5" for one before the first verse of a later chapter.
[[nodiscard]] QString IntroductionCaption(quint32 firstVerse);
