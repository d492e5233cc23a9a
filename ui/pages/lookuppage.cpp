/*
 * Turns a look-up request from the session into text on the page. The word is not carried by the
 * signal but read back from the session, m_lookup makes a body of it, and m_text shows the result.
 * Clicks and signals run through GuardHandler, each with a phrase for what was being attempted.
 */
#include "ui/pages/lookuppage.h"

#include "core/errors/handlerguard.h"
#include "core/lookup/lookupword.h"
#include "core/session/readingsession.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

LookupPage::LookupPage(ReadingSession& session, Settings& settings, QWidget* parent)
    : SheetPage(parent), m_session(session), m_text(new BodyView(session, this)),
      m_findOccurrences(new QPushButton(QStringLiteral("Find all occurrences"), this)),
      m_lookup(session.Modules().dictionaries, settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_findOccurrences, 0, Qt::AlignLeft);
    layout->addWidget(m_text);
    m_findOccurrences->hide();
    connect(m_findOccurrences, &QPushButton::clicked, this, [this] {
        GuardHandler(u"find the Strong's number",
                     [this] { (void)m_session.SearchLookedUpStrongsNumber(); });
    });
    connect(m_text, &RichTextView::mouseAction, this,
            [this](RichTextView::MouseAction action) {
                if (action == RichTextView::MouseAction::RightClick)
                    GuardHandler(u"offer the dictionaries", [this] { ChooseDictionary(); });
            });
    connect(&m_session, &ReadingSession::lookupRequested, this,
            [this] { GuardHandler(u"look the word up", [this] { OnLookupWord(); }); });
}

void LookupPage::CreateContent()
{
    m_lookup.Initialise();
    m_text->ShowMessage(QStringLiteral("Double click any word to look it up in the dictionary"));
}

void LookupPage::OnLookupWord()
{
    MakeActivePage();
    // Set again for each request, so a verse is read from the source the session names now, not
    // from that of an earlier look-up.
    m_lookup.SetVerseModule(m_session.Texts().CrossReferenceSource());
    const std::optional<QString> body =
        m_lookup.OnLookupWord(m_session.LookupWord(), m_session.CurrentReference().book);
    // Without a body the page, already in front, keeps the text it showed before.
    if (!body)
        return;
    m_text->ShowBody(*body);
    // Decided anew for each word, so a plain word looked up after a Strong's number hides the
    // button again.
    m_findOccurrences->setVisible(KindOfLookupWord(m_session.LookupWord())
                                  == LookupKind::StrongsNumber);
}

void LookupPage::OnWordDoubleClick(const QPoint& position)
{
    m_text->LookUpWordAt(position);
}

void LookupPage::ChooseDictionary()
{
    const QStringList names = m_lookup.DictionaryMenuItems();
    if (names.isEmpty())
        return;
    QMenu menu(this);
    auto* group = new QActionGroup(&menu);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction* item = menu.addAction(names.at(i));
        item->setCheckable(true);
        item->setChecked(i == m_lookup.CurrentDictionary());
        // The position in the list is the item's data: choosing the third name hands 2 to the
        // look-up.
        item->setData(int(i));
        group->addAction(item);
    }
    // Null when the menu is dismissed, which leaves the current dictionary as it was.
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen)
        m_lookup.ChooseDictionary(chosen->data().toInt());
}
