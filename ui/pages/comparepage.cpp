/*
 * Compares the session's current verse across the open translations. FollowActiveVerse collects
 * the verses once and makes two texts from them, one for the view and one kept in m_copied for the
 * Copy button. It runs when the page comes to the front and, while the page is active, when the
 * verse changes.
 */
#include "ui/pages/comparepage.h"

#include "core/errors/handlerguard.h"
#include "core/lookup/versecomparison.h"
#include "core/session/readingsession.h"
#include "ui/pages/bodyview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QList<ComparedTranslation> OpenTranslations(const TextsInUse& texts)
{
    QList<ComparedTranslation> translations;
    for (const OpenTranslation& translation : texts.Translations()) {
        // The lambda puts off asking for the module until the comparison calls it. It holds a
        // reference to the session's entry, so the list is for immediate use and not for keeping.
        // The written return type matters: without it the lambda would return a copy of the
        // module.
        translations.append({translation.code, translation.longName,
                             [&translation]() -> const BibleModule& {
                                 return translation.reader.OpenedModule();
                             }});
    }
    return translations;
}

} // namespace

ComparePage::ComparePage(ReadingSession& session, QWidget* parent)
    : SheetPage(parent), m_session(session), m_copy(new QPushButton(QStringLiteral("&Copy"), this)),
      m_text(new BodyView(session, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_copy, 0, Qt::AlignLeft);
    layout->addWidget(m_text);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { GuardHandler(u"copy the verses", [this] { CopyComparison(); }); });
    connect(&m_session, &ReadingSession::activeVerseChanged, this, [this] {
        // At the back the page skips the work of going through every translation; ComeToFront
        // catches up.
        if (IsActivePage())
            GuardHandler(u"compare the verse", [this] { FollowActiveVerse(); });
    });
}

void ComparePage::CopyComparison() const
{
    // With nothing to copy, the clipboard keeps what it had. This also covers a click before the
    // first comparison, when the button is still enabled.
    if (!m_copied.isEmpty())
        QGuiApplication::clipboard()->setText(m_copied);
}

void ComparePage::CreateContent()
{
    m_text->SetBackgroundColour(m_session.Look().Shown().background);
}

void ComparePage::ComeToFront()
{
    FollowActiveVerse();
}

void ComparePage::FollowActiveVerse()
{
    const quint32 code = EncodeVerseCode(m_session.CurrentReference());
    // Both texts below come from this one result, so what Copy gives belongs to the verse on
    // screen, and copying reads no module again.
    const QList<VerseInTranslation> verses = CompareVerse(OpenTranslations(m_session.Texts()), code);
    m_text->ShowBody(ComparisonBody(code, verses));
    m_copied = ComparisonAsCopied(code, verses);
    // Set after each comparison, so the button comes back once a verse has text to copy.
    m_copy->setEnabled(!m_copied.isEmpty());
}
