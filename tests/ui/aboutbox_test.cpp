#include "ui/window/aboutbox.h"
#include "ui/window/readerapplication.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The About box on the application object of the program itself, which
// sets the version and the icon the box shows.
class AboutBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ShowsTheIconTheVersionAndOk();
};

void AboutBoxTest::ShowsTheIconTheVersionAndOk()
{
    AboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Versora"));
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QStringList texts;
    const QLabel* icon = nullptr;
    for (const QLabel* label : labels) {
        if (label->pixmap().isNull())
            texts.append(label->text());
        else
            icon = label;
    }
    // The version of the newest changelog entry, as the build read it.
    QCOMPARE(texts, QStringList{QStringLiteral("Versora " VERSORA_EXPECTED_VERSION)});
    QVERIFY(icon);
    // The 32-pixel rendering of the artwork, not a scaled neighbour.
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const QImage shown = icon->pixmap().toImage().convertToFormat(format);
    const QImage artwork = QImage(QStringLiteral(":/icons/versora-32.png")).convertToFormat(format);
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(shown, artwork);
    QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    AboutBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "aboutbox_test.moc"
