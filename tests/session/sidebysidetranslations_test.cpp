/*
 * Checks how the saved choice of translations turns into column positions, and how that choice is
 * stored. Columns are indices into the list of open translations, while the settings keep codes,
 * so a choice still makes sense when the tabs change.
 */
#include "core/session/sidebysidetranslations.h"

#include "support/temporarysettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QStringList Open{QStringLiteral("KJV"), QStringLiteral("WEB"), QStringLiteral("BBE"),
                       QStringLiteral("SpaRV")};

TEST(SideBySideColumns, AreTheChosenOpenOnesInTabOrderOrElseTheFirstTwo)
{
    // Fewer than two different matches discard the choice: BBE alone gives {0, 1}, not {2}. SpaRV
    // and KJV sit at 3 and 0, and come back sorted as {0, 3}.
    const struct {
        const char* name;
        QStringList chosen;
        QStringList open;
        QList<qsizetype> columns;
    } cases[] = {
        {"nothing chosen yet", {}, Open, {0, 1}},
        {"chosen out of tab order", {"SpaRV", "KJV"}, Open, {0, 3}},
        {"three chosen", {"WEB", "BBE", "SpaRV"}, Open, {1, 2, 3}},
        {"any case", {"kjv", "sparv"}, Open, {0, 3}},
        {"one of two no longer installed", {"WEB", "ESV"}, Open, {0, 1}},
        {"one chosen", {"BBE"}, Open, {0, 1}},
        {"nothing installed that was chosen", {"ESV", "ASV"}, Open, {0, 1}},
        {"a code twice", {"BBE", "BBE"}, Open, {0, 1}},
        {"one translation open", {"KJV", "WEB"}, {"KJV"}, {0}},
        {"none open", {"KJV", "WEB"}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SideBySideColumns(c.chosen, c.open), c.columns) << c.name;
}

TEST(SideBySideChoice, IsKeptAsCodesAndAddedToTheFileWithoutChangingTheRest)
{
    TemporarySettings settings;
    EXPECT_TRUE(LoadSideBySideChoice(settings).isEmpty());
    // Gives the file some content first, so that there is something to preserve.
    settings.WriteText(SettingKeys::FontFace, QStringLiteral("Verdana"));
    QFile file(settings.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Deliberately not in tab order: the codes must load in the order they were saved.
    const QStringList chosen{QStringLiteral("KJV"), QStringLiteral("SpaRV"),
                             QStringLiteral("WEB")};
    SaveSideBySideChoice(chosen, settings);
    EXPECT_EQ(LoadSideBySideChoice(settings), chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old bytes must still open the file, so the choice may only be added after them.
    EXPECT_TRUE(file.readAll().startsWith(before));
}

} // namespace
