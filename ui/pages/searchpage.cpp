/*
 * Gathers the reader's choices from the controls and passes them to one of three searches of the
 * session. The constructor makes the controls, while CreateContent fills the lists and sets the
 * starting choices. Button ids and list positions carry the meaning: a mode button's id is its
 * SearchMode, a scope button's id is its row in ScopePresets, and a book's position in its box is
 * its index in the canon table.
 */
#include "ui/pages/searchpage.h"

#include "core/errors/handlerguard.h"
#include "core/scripture/canon.h"
#include "core/session/readingsession.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Positions in the two book boxes, both ends included: {39, 65} covers 27 books.
struct ScopePreset {
    int fromIndex;
    int toIndex;
};

// "Entire Bible", "OT", "NT".
constexpr ScopePreset ScopePresets[] = {{0, 65}, {0, 38}, {39, 65}};

// The id is what the group later reports for the button, so it must match the enum value or table
// row it stands for.
QRadioButton* AddRadio(QButtonGroup* group, const QString& text, int id, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    group->addButton(button, id);
    return button;
}

} // namespace

SearchPage::SearchPage(ReadingSession& session, QWidget* parent)
    : SheetPage(parent), m_session(session)
{
    BuildControls();
}

// Tab runs through the controls in the order they are made here, which is the
// page as a person reads it: the text and its button, how the words match,
// then which books, and whether in every translation.
void SearchPage::BuildControls()
{
    m_searchText = new QComboBox(this);
    m_searchText->setEditable(true);
    // Typed text is not added to the list by the box itself; the entries come from the session
    // alone.
    m_searchText->setInsertPolicy(QComboBox::NoInsert);
    m_searchText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_searchButton = new QPushButton(QStringLiteral("Search"), this);
    m_searchButton->setDefault(true);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchPage::OnSearch);

    m_mode = new QButtonGroup(this);
    auto* modeColumn = new QVBoxLayout;
    modeColumn->addWidget(AddRadio(m_mode, QStringLiteral("Every Word"), int(SearchMode::EveryWord), this));
    modeColumn->addWidget(AddRadio(m_mode, QStringLiteral("Any Words"), int(SearchMode::AnyWords), this));
    modeColumn->addWidget(AddRadio(m_mode, QStringLiteral("Phrase"), int(SearchMode::Phrase), this));
    m_partialMatch = new QCheckBox(QStringLiteral("Partial Match"), this);
    m_inNotes = new QCheckBox(QStringLiteral("Search in Notes"), this);
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->addWidget(m_partialMatch);
    choiceColumn->addWidget(m_inNotes);

    auto* scopeBox = new QGroupBox(this);
    m_scope = new QButtonGroup(this);
    auto* scopeLayout = new QGridLayout(scopeBox);
    scopeLayout->addWidget(AddRadio(m_scope, QStringLiteral("Entire Bible"), 0, scopeBox), 0, 0);
    scopeLayout->addWidget(AddRadio(m_scope, QStringLiteral("OT"), 1, scopeBox), 1, 0);
    scopeLayout->addWidget(AddRadio(m_scope, QStringLiteral("NT"), 2, scopeBox), 2, 0);
    m_fromBook = new QComboBox(scopeBox);
    m_toBook = new QComboBox(scopeBox);
    scopeLayout->addWidget(m_fromBook, 0, 1);
    scopeLayout->addWidget(m_toBook, 1, 1);
    // Where to search: which translations as well as which books.
    m_allTranslations = new QCheckBox(QStringLiteral("All Translations"), scopeBox);
    scopeLayout->addWidget(m_allTranslations, 2, 1);
    // Disabling leaves the tick as it was, so it counts again once the notes are no longer
    // searched.
    connect(m_inNotes, &QCheckBox::toggled, m_allTranslations, &QWidget::setDisabled);
    // idClicked answers to a click, not to setChecked, so CreateContent has to set the book boxes
    // itself.
    connect(m_scope, &QButtonGroup::idClicked, this, &SearchPage::OnScopePreset);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_searchText, 0, 0, 1, 3);
    layout->addWidget(m_searchButton, 0, 3);
    layout->addLayout(modeColumn, 1, 0, Qt::AlignTop);
    layout->addLayout(choiceColumn, 1, 1, Qt::AlignTop);
    layout->addWidget(scopeBox, 1, 2, 1, 2, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    // The empty row below takes the spare height and keeps the controls at the top.
    layout->setRowStretch(2, 1);

    // Enter in any control of the page runs the search, as the button does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void SearchPage::CreateContent()
{
    RefillRecentSearches();
    // Filling an empty box selects its first entry, so the selection and the text are cleared to
    // start with a blank field.
    m_searchText->setCurrentIndex(-1);
    m_searchText->setEditText(QString());
    // Both boxes keep the order of the table, which the presets and the indexes sent with a search
    // rely on.
    for (const BookEntry& book : CanonTable) {
        m_fromBook->addItem(book.fullName.toString());
        m_toBook->addItem(book.fullName.toString());
    }
    m_fromBook->setCurrentIndex(0);
    m_toBook->setCurrentIndex(BookCount - 1);
    m_mode->button(int(SearchMode::EveryWord))->setChecked(true);
    m_scope->button(0)->setChecked(true);
    m_partialMatch->setChecked(true);
}

// Refilling also disturbs the edit field, so both callers set the current index afterwards.
void SearchPage::RefillRecentSearches()
{
    m_searchText->clear();
    m_searchText->addItems(m_session.RecentSearches());
}

void SearchPage::OnScopePreset(int scope)
{
    // An id outside the table is brought to its nearest row: 5 would give 2, and -1 would give 0.
    const ScopePreset& preset = ScopePresets[qBound(0, scope, 2)];
    m_fromBook->setCurrentIndex(preset.fromIndex);
    m_toBook->setCurrentIndex(preset.toIndex);
}

void SearchPage::OnSearch()
{
    GuardHandler(u"run the search", [this] {
        SearchChoices choices;
        // The cast needs a checked button, since checkedId is -1 without one; CreateContent checks
        // Every Word.
        choices.mode = SearchMode(m_mode->checkedId());
        choices.partialMatch = m_partialMatch->isChecked();
        // The range comes from the boxes, not the scope buttons, so books picked by hand after a
        // preset are the ones searched.
        choices.fromBookIndex = m_fromBook->currentIndex();
        choices.toBookIndex = m_toBook->currentIndex();
        const QString text = m_searchText->currentText();
        bool searched = false;
        // Tested first, so a tick left in the disabled All Translations box has no effect on a
        // search of the notes.
        if (m_inNotes->isChecked())
            searched = m_session.SearchNotes(text, choices);
        else if (m_allTranslations->isChecked())
            searched = m_session.SearchEveryTranslation(text, choices);
        else
            searched = m_session.Search(text, choices);
        // A search that did not run leaves the typed text in place.
        if (!searched)
            return;
        RefillRecentSearches();
        m_searchText->setCurrentIndex(0);
    });
}

bool SearchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnSearch();
            // The key stops here, so the control that had it does not act on it as well.
            return true;
        }
    }
    return SheetPage::eventFilter(watched, event);
}
