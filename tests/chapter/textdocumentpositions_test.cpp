/*
 * Replays the reader's paragraphs and runs into a QTextDocument and checks that both count
 * characters, blocks and block lengths alike. Qt Test calls the test once for each row that the
 * function with the _data suffix adds.
 */
#include "core/text/rtfreader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

// The rich text control keeps the reader's positions only if a QTextDocument
// built from the runs (one block per paragraph, one insertion per run) counts
// exactly as RichDocument does. These inputs try to make it count otherwise.
class TextDocumentPositionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textDocumentCountsAsTheReader_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::newRow("chapter") << QStringLiteral(
            "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}{\\fonttbl {\\f1 Verdana;}}\\f1\\fs24 "
            "\\cf1 Gen 1:1\\cf2  In the beginning\\par \\cf1 Gen 1:2\\cf2  And the earth\\par }");
        QTest::newRow("line and tab") << QStringLiteral("a\\line b\\tab c\\line\\par\\line");
        QTest::newRow("line feed and carriage return as escapes")
            << QStringLiteral("a\\u10?b\\u13?c\\'0ad\\'0d\\'0ae");
        QTest::newRow("paragraph separator as text and as escape")
            << QStringLiteral("a\u2029b\\u8233?c");
        // -560 and -559 are U+FDD0 and U+FDD1, which QTextDocument uses itself to mark where a
        // frame begins and ends.
        QTest::newRow("frame markers") << QStringLiteral("a\\u-560?b\\u-559?c");
        QTest::newRow("surrogates, paired and alone")
            << QStringLiteral("\\u-10179?\\u-8704?x\\u-10179?y\\u-8704?");
        QTest::newRow("empty") << QString();
    }

    void textDocumentCountsAsTheReader()
    {
        QFETCH(QString, rtf);
        const RichDocument rich = ReadRtf(rtf);

        QTextDocument document;
        QTextCursor cursor(&document);
        for (const RichParagraph& paragraph : rich.paragraphs) {
            // A new QTextDocument already has one block, which takes the first paragraph;
            // inserting one for it too would leave a block too many.
            if (&paragraph != &rich.paragraphs.constFirst())
                cursor.insertBlock();
            for (const TextRun& run : paragraph.runs)
                cursor.insertText(run.text);
        }

        QCOMPARE(document.characterCount(), rich.CharacterCount());
        QCOMPARE(document.blockCount(), rich.paragraphs.size());
        QTextBlock block = document.begin();
        for (const RichParagraph& paragraph : rich.paragraphs) {
            // A block's length includes its separator, while Length() leaves out the paragraph
            // mark.
            QCOMPARE(block.length(), paragraph.Length() + 1);
            block = block.next();
        }
    }
};

// Needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TextDocumentPositionsTest)
#include "textdocumentpositions_test.moc"
