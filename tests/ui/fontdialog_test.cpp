/*
 * Checks which size and face the font dialog preselects and what OK and Cancel do to the saved
 * style, the settings file, the zoom and the text on screen. One test fills a dialog directly; the
 * others open it through the window's menu command, where it is modal and is answered from a
 * timer. Sheet sizes are in half points and dialog sizes in points, so 24 in the sheet is 12 in
 * the dialog. Settings a test needs are written before its window is made.
 */
#include "readerwindow.h"

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "ui/controls/fontdialog.h"
#include "support/fixturemodules.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the Fonts command of the Edit menu; `answer` acts on the dialog while
// it is open and must close it.
void RunFontsCommand(ReaderWindow& window, const std::function<void(FontDialog&)>& answer)
{
    // trigger does not return while the modal dialog is open, so the answer is queued first: the
    // timer with zero delay fires in the dialog's own event loop, where the dialog is the active
    // modal widget. answered shows that a FontDialog really came up; without it a command that
    // opens nothing would pass unnoticed.
    QAction* fonts = nullptr;
    for (QAction* action : window.Frame().findChildren<QAction*>())
        if (action->text().startsWith(QStringLiteral("&Fonts")))
            fonts = action;
    QVERIFY(fonts);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answered = true;
        answer(*dialog);
    });
    fonts->trigger();
    QVERIFY(answered);
}

void ClickButton(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return QTest::mouseClick(button, Qt::LeftButton);
    QFAIL(qPrintable(text));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, so a before and after comparison also notices a file that was
    // created with content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FontDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offersTheFixedSizesAndInstalledFaces()
    {
        FontDialog dialog;
        dialog.m_faceName = QStringLiteral("no such face at all");
        dialog.m_pointSize = 12;
        // CreateContent picks the current entries from the two members, so they must be set first;
        // the second call below picks afresh for the changed face.
        dialog.CreateContent();
        QStringList sizes;
        for (int i = 0; i < dialog.SizeBox()->count(); ++i)
            sizes.append(dialog.SizeBox()->itemText(i));
        QCOMPARE(sizes, (QStringList{"8", "9", "10", "11", "12", "14", "16", "18"}));
        QCOMPARE(dialog.SizeBox()->currentText(), QStringLiteral("12"));

        QStringList faces = QFontDatabase::families();
        faces.sort(Qt::CaseInsensitive);
        QCOMPARE(dialog.FaceBox()->count(), faces.size());
        QVERIFY(dialog.FaceBox()->count() > 0);
        // A face that is not installed: the one the font system shows instead.
        const QString substitute = QFontInfo(QFont(dialog.m_faceName)).family();
        QVERIFY(faces.contains(substitute));
        QCOMPARE(dialog.FaceBox()->currentText(), substitute);

        // A known face in other letter case is found.
        dialog.m_faceName = faces.last().toUpper();
        dialog.CreateContent();
        QCOMPARE(dialog.FaceBox()->currentText(), faces.last());
    }

    // The dialog preselects the face the text is shown in and the size it
    // has on screen (or the first, when that is not offered), and OK without
    // a change keeps face, size and zoom exactly as they were, even where
    // the preselection differs from them.
    void okWithoutAChangeKeepsFaceSizeAndZoom_data()
    {
        QTest::addColumn<QString>("face"); // empty: the stock face
        QTest::addColumn<qint32>("sheetSize"); // half points
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("offered");
        QTest::newRow("stock: 12 points") << QString() << 24 << 100 << "12";
        QTest::newRow("a face not installed") << "No Such Face" << 24 << 100 << "12";
        QTest::newRow("an installed face") << QFontDatabase::families().last() << 24 << 100
                                           << "12";
        // 25 half points are 12.5 points, and the fraction is dropped. 40 are 20 points, which is
        // not in the list, so the first entry is preselected. With the zoom at 300 the size is 12
        // × 3 = 36 points, and there the nearest entry, 18, is taken instead of the first.
        QTest::newRow("25: offered rounded down") << QString() << 25 << 100 << "12";
        QTest::newRow("40: not offered, the first") << QString() << 40 << 100 << "8";
        QTest::newRow("300 %, the nearest offered") << "No Such Face" << 24 << 300 << "18";
    }

    void okWithoutAChangeKeepsFaceSizeAndZoom()
    {
        QFETCH(QString, face);
        QFETCH(qint32, sheetSize);
        QFETCH(int, zoom);
        QFETCH(QString, offered);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, QStringLiteral("Font"), QStringLiteral("size"),
                     QString::number(sheetSize));
        if (!face.isEmpty())
            WriteSetting(config, QStringLiteral("Font"), QStringLiteral("fontface"), face);
        ReaderWindow window(config.path());
        window.Session().Look().SetZoom(zoom);
        // Style and file are recorded after the zoom is set, so whatever the zoom itself writes
        // does not count as a change made by the dialog.
        const StyleSheet saved = window.SavedStyle();
        const QByteArray settings = FileBytes(SettingsFileIn(config));
        const QFont shown = FormatAt(*window.Page()->TextView(), 0).font();
        QString preselectedFace;
        QString preselectedSize;
        RunFontsCommand(window, [&](FontDialog& dialog) {
            preselectedFace = dialog.FaceBox()->currentText();
            preselectedSize = dialog.SizeBox()->currentText();
            ClickButton(dialog, QStringLiteral("OK"));
        });
        // QFontInfo gives the family really used for drawing; for No Such Face that is the
        // substitute, which OK must not save in place of the asked name.
        QCOMPARE(preselectedFace, QFontInfo(shown).family());
        QCOMPARE(preselectedSize, offered);
        QCOMPARE(window.SavedStyle(), saved);
        QCOMPARE(window.Session().Look().Zoom(), zoom);
        QCOMPARE(FileBytes(SettingsFileIn(config)), settings);
        QCOMPARE(FormatAt(*window.Page()->TextView(), 0).font(), shown);
    }

    // Another face alone: the size and the zoom stay.
    void aFaceChosenAloneKeepsTheSizeAndTheZoom()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().Look().SetZoom(300);
        const qint32 size = window.SavedStyle().size;
        const qreal shownPoints = FormatAt(*window.Page()->TextView(), 0).fontPointSize();
        QString chosen;
        RunFontsCommand(window, [&](FontDialog& dialog) {
            QComboBox& faces = *dialog.FaceBox();
            // Takes the first face, or the second when the first is current, so the choice is a
            // change wherever the list starts. This needs at least two installed faces.
            faces.setCurrentIndex(faces.currentIndex() == 0 ? 1 : 0);
            chosen = faces.currentText();
            ClickButton(dialog, QStringLiteral("OK"));
        });
        QCOMPARE(window.SavedStyle().fontface, chosen);
        QCOMPARE(Settings(SettingsFileIn(config)).ReadText({u"Font", u"fontface", u""}), chosen);
        QCOMPARE(window.SavedStyle().size, size);
        QCOMPARE(window.Session().Look().Zoom(), 300);
        QCOMPARE(FormatAt(*window.Page()->TextView(), 0).fontPointSize(), shownPoints);
    }

    // One reading size: the dialog offers what the zoom shows, or the offered
    // size nearest to it, and what it chooses is the font size at zoom 100.
    void theFontsCommandOffersTheZoomedSizeAndMakesTheChoiceTheFontSize_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("offered");
        // From 12 points at zoom 100: 150 gives 18, 200 gives 24 and falls back to the largest,
        // 18, 110 lies between 12 and 14 and expects the lower, and 50 gives 6 and rises to the
        // smallest, 8.
        QTest::newRow("a zoom whose size is offered") << 150 << QStringLiteral("18");
        QTest::newRow("larger than any offered size") << 200 << QStringLiteral("18");
        QTest::newRow("between two offered sizes") << 110 << QStringLiteral("12");
        QTest::newRow("smaller than any offered size") << 50 << QStringLiteral("8");
    }

    void theFontsCommandOffersTheZoomedSizeAndMakesTheChoiceTheFontSize()
    {
        QFETCH(int, zoom);
        QFETCH(QString, offered);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        ReaderWindow window(config.path());
        window.Session().Look().SetZoom(zoom);
        QString preselected;
        RunFontsCommand(window, [&](FontDialog& dialog) {
            preselected = dialog.SizeBox()->currentText();
            // 14 differs from the preselection in each data row, so OK has a real change to take
            // over.
            dialog.SizeBox()->setCurrentIndex(dialog.SizeBox()->findText(QStringLiteral("14")));
            ClickButton(dialog, QStringLiteral("OK"));
        });
        QCOMPARE(preselected, offered);
        QCOMPARE(window.Session().Look().Zoom(), 100);
        // The face was left alone, so the stock name stays even where Verdana is not installed and
        // the dialog showed a substitute. The chosen 14 points are saved as 28 half points and,
        // with the zoom back at 100, shown as 14.
        QCOMPARE(window.SavedStyle().fontface, QStringLiteral("Verdana"));
        QCOMPARE(window.SavedStyle().size, 28);
        QCOMPARE(Settings(SettingsFileIn(config)).ReadNumber({u"Font", u"size", u"0"}), 28);
        QCOMPARE(FormatAt(*window.Page()->TextView(), 0).fontPointSize(), 14.0);
    }

    void cancellingTheFontsCommandChangesNothing()
    {
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, QStringLiteral("Font"), QStringLiteral("size"), QStringLiteral("40"));
        ReaderWindow window(config.path());
        const QByteArray settings = FileBytes(SettingsFileIn(config));
        const QString header = window.SavedStyle().documentHeader;
        const QString shown = window.ShownText();
        RunFontsCommand(window, [](FontDialog& dialog) {
            // Entry 3 is 11 points; had Cancel taken it over, the size would be 22 half points and
            // not 40.
            dialog.SizeBox()->setCurrentIndex(3);
            ClickButton(dialog, QStringLiteral("Cancel"));
        });
        QCOMPARE(window.SavedStyle().size, 40);
        QCOMPARE(window.SavedStyle().documentHeader, header);
        QCOMPARE(FileBytes(SettingsFileIn(config)), settings);
        QCOMPARE(window.ShownText(), shown);
    }
};

QTEST_MAIN(FontDialogTest)
#include "fontdialog_test.moc"
