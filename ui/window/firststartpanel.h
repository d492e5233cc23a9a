#pragma once

#include "core/library/importablemodule.h"

#include <QList>
#include <QSet>
#include <QWidget>

class ModuleImport;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// What the reader shows in place of the Bible pages while no translation is
// installed: the folders it looks in and the SWORD modules of this machine
// that can be built into its modules, each checked unless its module is
// there already, with one button that builds the checked ones in the
// background into the first folder. When all are built, or a translation
// was built before a cancel, it says so by modulesBuilt, and the program
// starts over with them.
class FirstStartPanel : public QWidget {
    Q_OBJECT

public:
    FirstStartPanel(const QStringList& moduleFolders, const QString& importerPath,
                     QWidget* parent);

    [[nodiscard]] QPushButton* BuildButton() const { return m_buildButton; }
    [[nodiscard]] QPushButton* CancelButton() const { return m_cancelButton; }
    [[nodiscard]] QLabel* Status() const { return m_status; }
    // One per SWORD module offered, in the importer's order.
    [[nodiscard]] const QList<QCheckBox*>& Choices() const { return m_choices; }
    [[nodiscard]] const QList<QProgressBar*>& ProgressBars() const { return m_bars; }

Q_SIGNALS:
    void modulesBuilt();

private:
    void ShowModules(const QList<ImportableModule>& modules);
    void PutChoicesBeforeTheButtons();
    void ShowNoSwordModules();
    void OnBuild();
    void OnModuleBuilt(qsizetype index);
    void OnStopped(const QString& message);
    void OnCancelled();
    void SetRunning(bool running);

    QStringList m_moduleFolders;
    ModuleImport* m_import = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_list = nullptr;
    QPushButton* m_buildButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QList<ImportableModule> m_offered;
    QList<QCheckBox*> m_choices;
    QList<QProgressBar*> m_bars;
    QList<qsizetype> m_building; // the offered modules of the running build
    QSet<qsizetype> m_built; // offered modules built, never offered again
};
