/*
 * Checks that a module's path and password survive being written into one connection string and
 * parsed out again, and that a string naming no usable module gives an empty optional.
 */
#include "data/connectionstring.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, RoundTripsAnyPathAndPassword)
{
    // Semicolons and equals signs also part the string's own fields, so they must not end a value
    // early. The last password's outer blanks must be kept.
    const struct {
        const char* path;
        const char* password;
    } cases[] = {
        {"/modules/KJV.vrd", "Ab3dE6gH9j"},
        {"/odd;folder/with = signs/KJV.vrd", "pass;word=with 'quotes' %"},
        {"/modules/KJV.vrd", ""},
        {"/mödüles/Grüße.vrd", " leading and trailing blanks "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        const QString path = QString::fromUtf8(test.path);
        const QString password = QString::fromUtf8(test.password);
        const std::optional<ModuleConnection> parsed =
            ParseModuleConnectionString(ModuleConnectionString(path, password));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->path, path);
        EXPECT_EQ(parsed->password, password);
    }
}

TEST(ConnectionString, HasTheProvidersLayout)
{
    EXPECT_EQ(ModuleConnectionString(QStringLiteral("/m/KJV.vrd"), QStringLiteral("pw")),
              QStringLiteral("Provider='Microsoft.JET.OLEDB.4.0';Data source = /m/KJV.vrd;"
                             "Jet OLEDB:Database Password=pw"));
}

TEST(ConnectionString, KeysIgnoreCaseAndBlanks)
{
    // The provider may stand without quotes, and the blank before the semicolon is not part of the
    // path.
    const std::optional<ModuleConnection> parsed = ParseModuleConnectionString(QStringLiteral(
        "provider=Microsoft.Jet.OLEDB.4.0; DATA SOURCE=/m/WEB.vrd ; jet oledb:database password=x"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->path, QStringLiteral("/m/WEB.vrd"));
    EXPECT_EQ(parsed->password, QStringLiteral("x"));
}

TEST(ConnectionString, WithoutADataSourceThereIsNoModule)
{
    // A data source alone is not enough: the second text lacks the provider and the last names
    // another one.
    for (const char* text : {"", "Data source = /m/KJV.vrd",
                             "Provider='Microsoft.JET.OLEDB.4.0';Data source = ;Jet OLEDB:Database "
                             "Password=x",
                             "Provider='Other';Data source = /m/KJV.vrd;Jet OLEDB:Database Password=x"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseModuleConnectionString(QString::fromUtf8(text)));
    }
}

} // namespace
