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
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the Fonts command of the Edit menu; `answer` acts on the dialog while
// it is open and must close it.
void RunFontsCommand(ReaderWindow& window, const std::function<void(FontDialog&)>& answer)
{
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
        QCOMPARE(dialog.FaceBox()->currentIndex(), 0);

        // A known face in other letter case is found.
        dialog.m_faceName = faces.last().toUpper();
        dialog.CreateContent();
        QCOMPARE(dialog.FaceBox()->currentText(), faces.last());
    }

    void theFontsCommandSavesTheChosenSize_data()
    {
        QTest::addColumn<qint32>("sheetSize"); // half points
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint32>("saved");
        QTest::newRow("24: 12 points") << 24 << "12" << 24;
        QTest::newRow("25: rounded down to 12") << 25 << "12" << 24;
        QTest::newRow("40: not offered, the first") << 40 << "8" << 16;
    }

    void theFontsCommandSavesTheChosenSize()
    {
        QFETCH(qint32, sheetSize);
        QFETCH(QString, shown);
        QFETCH(qint32, saved);
        FixtureModules modules;
        modules.WriteBible(QStringLiteral("KJV"));
        QTemporaryDir config;
        WriteSetting(config, QStringLiteral("Font"), QStringLiteral("size"),
                     QString::number(sheetSize));
        ReaderWindow window(config.path());
        QString offered;
        RunFontsCommand(window, [&](FontDialog& dialog) {
            offered = dialog.SizeBox()->currentText();
            ClickButton(dialog, QStringLiteral("OK"));
        });
        QCOMPARE(offered, shown);
        QCOMPARE(window.SavedStyle().size, saved);
        QCOMPARE(Settings(SettingsFileIn(config)).ReadNumber({u"Font", u"size", u"0"}), saved);
        QVERIFY(window.SavedStyle().documentHeader.endsWith(QStringLiteral("\\fs%1 ").arg(saved)));
        QVERIFY(!window.ShownText().isEmpty());
    }

    // One reading size: the dialog offers what the zoom shows, or the offered
    // size nearest to it, and what it chooses is the font size at zoom 100.
    void theFontsCommandOffersTheZoomedSizeAndMakesTheChoiceTheFontSize_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("offered");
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
            dialog.SizeBox()->setCurrentIndex(dialog.SizeBox()->findText(QStringLiteral("14")));
            ClickButton(dialog, QStringLiteral("OK"));
        });
        QCOMPARE(preselected, offered);
        QCOMPARE(window.Session().Look().Zoom(), 100);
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
