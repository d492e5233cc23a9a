#include "ui/pages/lookuppage.h"

#include "core/errors/handlerguard.h"
#include "core/lookup/lookupword.h"
#include "core/style/stylesheet.h"
#include "core/session/readingsession.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

LookupPage::LookupPage(ReadingSession& session, QWidget* parent)
    : SheetPage(parent), m_session(session), m_text(new RichTextView(this)),
      m_findOccurrences(new QPushButton(QStringLiteral("Find all occurrences"), this))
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
    connect(m_text, &RichTextView::MouseMessageFiltered, this,
            [this](RichTextView::MouseMessage message, const QPoint&) {
                if (message == RichTextView::MouseMessage::RightButtonDown)
                    GuardHandler(u"offer the dictionaries", [this] { ChooseDictionary(); });
            });
    connect(&m_session, &ReadingSession::lookupRequested, this,
            [this] { GuardHandler(u"look the word up", [this] { OnLookupWord(); }); });
}

void LookupPage::CreateContent()
{
    m_lookup.Initialise();
    m_text->SetBackgroundColour(SharedStyleSheet().background);
    m_text->ShowPlainText(QStringLiteral("Double click any word to look it up in the dictionary"));
}

void LookupPage::OnLookupWord()
{
    MakeActivePage();
    const std::optional<QString> document =
        m_lookup.OnLookupWord(m_session.LookupWord(), m_session.CurrentReference().book);
    if (!document)
        return;
    m_text->StreamInRtf(*document);
    m_findOccurrences->setVisible(KindOfLookupWord(m_session.LookupWord())
                                  == LookupKind::StrongsNumber);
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
        item->setData(int(i + 1));
        group->addAction(item);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    m_lookup.ChooseDictionary(chosen ? chosen->data().toInt() : 0);
}
