#include "ui/window/firststartpanel.h"

#include "core/library/modulecatalogue.h"
#include "core/library/moduleimport.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Debian's SWORD modules of what the package recommends (debian/control).
constexpr QStringView SwordPackages =
    u"sword-text-kjv sword-text-web sword-dict-strongs-greek sword-dict-strongs-hebrew";

constexpr int ProgressBarWidth = 90;

QLabel* NewText(const QString& html, QWidget* parent)
{
    auto* label = new QLabel(html, parent);
    label->setWordWrap(true);
    // Always HTML: a message escaped for it but free of tags would otherwise
    // be shown as plain text, its entities and all.
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString FoldersText(const QStringList& folders)
{
    QStringList shown;
    for (const QString& folder : folders)
        shown.append(folder.toHtmlEscaped());
    return QStringLiteral("<p>Versora looks for its modules (KJV.vrd, WEB.vrd, …) in<br><tt>%1</tt></p>")
        .arg(shown.join(QStringLiteral("<br>")));
}

} // namespace

FirstStartPanel::FirstStartPanel(const QStringList& moduleFolders, const QString& importerPath,
                                   QWidget* parent)
    : QWidget(parent), m_moduleFolders(moduleFolders),
      m_import(new ModuleImport(importerPath, moduleFolders.value(0), this))
{
    // A short pane scrolls the panel rather than squash its rows.
    auto* content = new QWidget(this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab and F6 go to the panel's controls, not to the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->addStretch();
    layout->addWidget(NewText(QStringLiteral("<p><b>No Bible translation is installed.</b></p>"), this));
    layout->addWidget(NewText(FoldersText(moduleFolders), this));
    m_status = NewText(QStringLiteral("Looking for SWORD modules on this computer…"), this);
    layout->addWidget(m_status);
    m_list = new QWidget(this);
    new QGridLayout(m_list);
    layout->addWidget(m_list, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    m_buildButton = new QPushButton(QStringLiteral("Build the checked modules"), this);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_buildButton->hide();
    m_cancelButton->hide();
    buttons->addStretch();
    buttons->addWidget(m_buildButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_import, &ModuleImport::modulesListed, this, &FirstStartPanel::ShowModules);
    connect(m_import, &ModuleImport::progressed, this,
            [this](qsizetype index, int percent) { m_bars.at(m_building.at(index))->setValue(percent); });
    connect(m_import, &ModuleImport::moduleBuilt, this, &FirstStartPanel::OnModuleBuilt);
    connect(m_import, &ModuleImport::finished, this, [this] { OnStopped({}); });
    connect(m_import, &ModuleImport::failed, this, &FirstStartPanel::OnStopped);
    connect(m_import, &ModuleImport::cancelled, this, &FirstStartPanel::OnCancelled);
    connect(m_buildButton, &QPushButton::clicked, this, &FirstStartPanel::OnBuild);
    connect(m_cancelButton, &QPushButton::clicked, m_import, &ModuleImport::Cancel);
    m_import->ListModules();
}

void FirstStartPanel::ShowModules(const QList<ImportableModule>& modules)
{
    if (modules.isEmpty()) {
        ShowNoSwordModules();
        return;
    }
    m_offered = modules;
    m_status->setText(QStringLiteral("<p>Versora can build its modules from these SWORD modules "
                                     "of this computer, into <tt>%1</tt>:</p>")
                          .arg(m_moduleFolders.value(0).toHtmlEscaped()));
    auto* grid = static_cast<QGridLayout*>(m_list->layout());
    for (const ImportableModule& module : modules) {
        auto* choice = new QCheckBox(
            QStringLiteral("%1 → %2.vrd").arg(module.description, module.code), m_list);
        choice->setToolTip(QStringLiteral("The SWORD module %1").arg(module.swordName));
        // One that is there already is offered to be built again, not built
        // over unasked.
        choice->setChecked(!QFileInfo::exists(FindModuleFile(m_moduleFolders, module.code)));
        auto* bar = new QProgressBar(m_list);
        bar->setMaximumWidth(ProgressBarWidth);
        bar->setRange(0, 100);
        bar->setValue(0);
        const int row = grid->rowCount();
        grid->addWidget(choice, row, 0);
        grid->addWidget(bar, row, 1);
        m_choices.append(choice);
        m_bars.append(bar);
    }
    PutChoicesBeforeTheButtons();
    m_buildButton->show();
}

// The choices come after the buttons were made, so Tab would reach them
// last of the whole window, after the pages below: they go where the panel
// shows them, just before "Build the checked modules".
void FirstStartPanel::PutChoicesBeforeTheButtons()
{
    QWidget* before = m_buildButton->previousInFocusChain();
    for (QCheckBox* choice : std::as_const(m_choices)) {
        QWidget::setTabOrder(before, choice);
        before = choice;
    }
    QWidget::setTabOrder(before, m_buildButton);
    QWidget::setTabOrder(m_buildButton, m_cancelButton);
}

void FirstStartPanel::ShowNoSwordModules()
{
    m_status->setText(
        QStringLiteral("<p>No SWORD module that Versora can build from is installed either.<br>"
                       "On Debian they come with the packages<br><tt>%1</tt><br>"
                       "(<tt>sudo apt-get install %1</tt>); start Versora again once they are "
                       "installed.</p>")
            .arg(SwordPackages));
}

void FirstStartPanel::OnBuild()
{
    m_building.clear();
    QList<ImportableModule> chosen;
    for (qsizetype index = 0; index < m_offered.size(); ++index) {
        if (m_choices.at(index)->isChecked() && !m_built.contains(index)) {
            m_building.append(index);
            chosen.append(m_offered.at(index));
            m_bars.at(index)->setValue(0);
        }
    }
    // Modules built before a failure are enough to start with.
    if (chosen.isEmpty()) {
        if (!m_built.isEmpty())
            Q_EMIT modulesBuilt();
        return;
    }
    m_status->setText(QStringLiteral("Building the checked modules into <tt>%1</tt>…")
                          .arg(m_moduleFolders.value(0).toHtmlEscaped()));
    SetRunning(true);
    m_import->Build(chosen);
}

void FirstStartPanel::OnModuleBuilt(qsizetype index)
{
    const qsizetype offered = m_building.at(index);
    m_bars.at(offered)->setValue(100);
    m_built.insert(offered);
}

// After the last module, or a failure or cancel: `message` empty means every
// checked module was built.
void FirstStartPanel::OnStopped(const QString& message)
{
    SetRunning(false);
    for (const qsizetype offered : std::as_const(m_building)) {
        if (!m_built.contains(offered))
            m_bars.at(offered)->setValue(0);
    }
    if (message.isEmpty()) {
        m_status->setText(QStringLiteral("The modules are built."));
        Q_EMIT modulesBuilt();
        return;
    }
    m_status->setText(message.toHtmlEscaped());
    if (m_offered.isEmpty()) // the list itself failed: the way by hand remains
        m_status->setText(
            QStringLiteral("<p>%1</p><p>Build the modules with<br>"
                           "<tt>versora-tool import engKJV2006eb KJV --modules %2</tt></p>")
                .arg(message.toHtmlEscaped(), m_moduleFolders.value(0).toHtmlEscaped()));
}

// A translation built before the cancel is enough to read, as after a
// failure: the program starts over on it.
void FirstStartPanel::OnCancelled()
{
    const auto isTranslation = [](const QString& code) {
        return std::ranges::any_of(TranslationList,
                                   [&code](const ModuleListEntry& entry) { return entry.code == code; });
    };
    const bool translationBuilt = std::ranges::any_of(
        m_built, [&](qsizetype index) { return isTranslation(m_offered.at(index).code); });
    if (translationBuilt) {
        SetRunning(false);
        Q_EMIT modulesBuilt();
        return;
    }
    OnStopped(QStringLiteral("The import was cancelled; the module it was building was not kept."));
}

void FirstStartPanel::SetRunning(bool running)
{
    m_buildButton->setEnabled(!running);
    m_cancelButton->setVisible(running);
    for (qsizetype index = 0; index < m_choices.size(); ++index)
        m_choices.at(index)->setEnabled(!running && !m_built.contains(index));
}
