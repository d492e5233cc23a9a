#include "core/modules/rememberedpasswords.h"

#include "core/settings/profile.h"
#include "core/errors/moduleerror.h"
#include "core/modules/moduledatabase.h"
#include "core/modules/modulepassword.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

class RememberedPasswordsTest : public ::testing::Test {
protected:
    RememberedPasswordsTest() { StorePassword(QStringLiteral("secret")); }

    static void StorePassword(const QString& password)
    {
        WriteProfileString(ModulePasswordSection.toString(), ModulePasswordKey.toString(), password);
    }
    static QString StoredTags()
    {
        return GetProfileString(ModulePasswordSection.toString(),
                                RememberedPasswordsKey.toString(), QStringLiteral("(none)"));
    }

    TemporarySettings m_settings;
    const PasswordVerifier m_verifier = MakePasswordVerifier(QStringLiteral("secret"));
};

TEST_F(RememberedPasswordsTest, ATagCountsForItsPasswordAndModuleOnly)
{
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, QStringLiteral("secret")));
    RememberPasswordAccepted(m_verifier, QStringLiteral("secret"));
    EXPECT_TRUE(PasswordAcceptedBefore(m_verifier, QStringLiteral("secret")));

    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, QStringLiteral("Secret")));
    EXPECT_FALSE(PasswordAcceptedBefore(MakePasswordVerifier(QStringLiteral("secret")),
                                        QStringLiteral("secret")))
        << "another module file with the same password";
    StorePassword(QStringLiteral("changed"));
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, QStringLiteral("secret")))
        << "the settings no longer hold that password";
}

TEST_F(RememberedPasswordsTest, APasswordTheSettingsDoNotHoldLeavesNoTag)
{
    for (const QString& password : {QStringLiteral("from the environment"), QString()}) {
        RememberPasswordAccepted(m_verifier, password);
        EXPECT_EQ(StoredTags(), QStringLiteral("(none)"));
        EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, password));
    }
}

TEST_F(RememberedPasswordsTest, HandEditedTagsAreHarmlessAndTheNewestAreKept)
{
    WriteProfileString(ModulePasswordSection.toString(), RememberedPasswordsKey.toString(),
                       QStringLiteral("  zz not-a-tag \\{} "));
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, QStringLiteral("secret")));

    QList<PasswordVerifier> modules; // a tag needs no real key: quick to make
    for (qsizetype i = 0; i < RememberedPasswordsKept + 3; ++i) {
        modules << PasswordVerifier{QByteArray(PasswordVerifier::SaltLength, char(i)), 1,
                                    QByteArray(PasswordVerifier::KeyLength, 'k')};
        RememberPasswordAccepted(modules.last(), QStringLiteral("secret"));
    }
    RememberPasswordAccepted(modules.last(), QStringLiteral("secret")); // again: no second copy
    EXPECT_EQ(StoredTags().split(u' ').size(), RememberedPasswordsKept);
    EXPECT_TRUE(PasswordAcceptedBefore(modules.last(), QStringLiteral("secret")));
    EXPECT_TRUE(PasswordAcceptedBefore(modules[3], QStringLiteral("secret")));
    EXPECT_FALSE(PasswordAcceptedBefore(modules[2], QStringLiteral("secret")));
}

TEST_F(RememberedPasswordsTest, OpeningAModuleRemembersTheRightPasswordAndStillRefusesAWrongOne)
{
    FixtureModules modules;
    const QString path = modules.WriteShortBible(QStringLiteral("KJV"), 10);
    StorePassword(FixtureModules::Password());

    EXPECT_NO_THROW((void)ModuleDatabase::Open(path, FixtureModules::Password()));
    EXPECT_NE(StoredTags(), QStringLiteral("(none)"));
    EXPECT_NO_THROW((void)ModuleDatabase::Open(path, FixtureModules::Password()));
    try {
        (void)ModuleDatabase::Open(path, FixtureModules::Password() + u'x');
        ADD_FAILURE() << "a wrong password was let in";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::InvalidPassword);
    }
}

} // namespace
