#include "core/text/pickword.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char16_t* window;
    qsizetype clicked;
    const char16_t* word;
};

TEST(PickWordFromWindow, FindsTheWordAroundTheClick)
{
    const Case cases[] = {
        {u"God created the heaven, and the earth.", 18, u"heaven"}, // inside "heaven,"
        {u"God created the heaven, and the earth.", 16, u"heaven"}, // its first letter
        {u"the heaven, and the earth.", 24, u"earth"},              // last word of a chapter
        {u"the heaven and", 10, u"heaven"},                         // the blank behind it
        {u"beginning <7225> God", 12, u"<7225>"},
        {u"see {Gen-3-16} also", 8, u"{Gen-3-16}"},
        {u"said, \u201CLet there", 9, u"Let"},                      // opening quote ends the word
        {u"the LORD'S house", 6, u"LORD'S"},                        // apostrophe kept going forward
        {u"the LORD'S house", 9, u"S"},                             // but ends the word going back
        {u"Hallelujah! Praise", 3, u"Hallelujah"},
        {u"end.Next", 6, u"end"},                                  // "." ends only going forward
        {u"one\u2029two", 5, u"two"},                              // paragraph separator
        {u"", 0, u""},
        {u"last word", 99, u"word"},                               // past the end: the word before
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickWordFromWindow(QStringView(c.window), c.clicked),
                  QString::fromUtf16(c.word))
            << QString::fromUtf16(c.window).toStdString() << " @" << c.clicked;
}

} // namespace
