/*
 * Checks the tags kept in the settings for passwords that a module has already accepted.
 * RememberPasswordAccepted writes a tag and PasswordAcceptedBefore looks for it; both take the
 * module's verifier and a ModuleKey, which joins a password to the settings that may remember it.
 * The fixture's settings hold a password from the start, because a tag is written and honoured
 * only for the password they hold. The last test follows the same path through
 * ModuleDatabase::Open with a module on disk.
 */
#include "core/modules/rememberedpasswords.h"

#include "core/settings/settings.h"
#include "core/errors/moduleerror.h"
#include "core/modules/moduledatabase.h"
#include "core/modules/modulepassword.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

// Keys as the file spells them, so that the table of keys is held to it.
constexpr SettingKey PasswordKey{u"Modules", u"Password", u""};
// The third part is what reading gives when the entry is absent, so "(none)" shows that no tag was
// written, as distinct from an empty one.
constexpr SettingKey TagsKey{u"Modules", u"Verified", u"(none)"};

class RememberedPasswordsTest : public ::testing::Test {
protected:
    RememberedPasswordsTest() { StorePassword(QStringLiteral("secret")); }

    void StorePassword(const QString& password) { m_settings.WriteText(PasswordKey, password); }
    [[nodiscard]] QString StoredTags() const { return m_settings.ReadText(TagsKey); }
    // The password with the settings that may remember it.
    [[nodiscard]] ModuleKey Key(const QString& password) { return {password, m_settings}; }

    TemporarySettings m_settings;
    const PasswordVerifier m_verifier = MakePasswordVerifier(QStringLiteral("secret"));
};

TEST_F(RememberedPasswordsTest, ATagCountsForItsPasswordAndModuleOnly)
{
    // Asked first, so that the acceptance below can only come from the call that remembers.
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, Key(QStringLiteral("secret"))));
    RememberPasswordAccepted(m_verifier, Key(QStringLiteral("secret")));
    EXPECT_TRUE(PasswordAcceptedBefore(m_verifier, Key(QStringLiteral("secret"))));

    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, Key(QStringLiteral("Secret"))));
    // The new verifier has the same password but its own salt and key, and so needs a tag of its
    // own.
    EXPECT_FALSE(PasswordAcceptedBefore(MakePasswordVerifier(QStringLiteral("secret")),
                                        Key(QStringLiteral("secret"))))
        << "another module file with the same password";
    // The tag itself is still in the file; only the password beside it has changed, and that alone
    // must make the tag stop counting.
    StorePassword(QStringLiteral("changed"));
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, Key(QStringLiteral("secret"))))
        << "the settings no longer hold that password";
}

TEST_F(RememberedPasswordsTest, APasswordTheSettingsDoNotHoldLeavesNoTag)
{
    for (const QString& password : {QStringLiteral("from the environment"), QString()}) {
        RememberPasswordAccepted(m_verifier, Key(password));
        EXPECT_EQ(StoredTags(), QStringLiteral("(none)"));
        EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, Key(password)));
    }
    // The settings' own password, but given alone.
    const ModuleKey alone(QStringLiteral("secret"));
    RememberPasswordAccepted(m_verifier, alone);
    EXPECT_EQ(StoredTags(), QStringLiteral("(none)"));
    // Now a matching tag does exist, but a key without settings has no place to look for it and is
    // still refused.
    RememberPasswordAccepted(m_verifier, Key(QStringLiteral("secret")));
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, alone));
}

TEST_F(RememberedPasswordsTest, HandEditedTagsAreHarmlessAndTheNewestAreKept)
{
    // Stray spaces, words that are no tags and odd characters have to be read without an error and
    // must match nothing.
    m_settings.WriteText(TagsKey, QStringLiteral("  zz not-a-tag \\{} "));
    EXPECT_FALSE(PasswordAcceptedBefore(m_verifier, Key(QStringLiteral("secret"))));

    QList<PasswordVerifier> modules; // a tag needs no real key: quick to make
    // Each module differs only in its salt byte: 0, 1, 2 and so on. Three more than the limit are
    // remembered, so the tags of modules 0, 1 and 2 drop out and module 3 is the oldest one kept.
    for (qsizetype i = 0; i < RememberedPasswordsKept + 3; ++i) {
        modules << PasswordVerifier{QByteArray(PasswordVerifier::SaltLength, char(i)), 1,
                                    QByteArray(PasswordVerifier::KeyLength, 'k')};
        RememberPasswordAccepted(modules.last(), Key(QStringLiteral("secret")));
    }
    RememberPasswordAccepted(modules.last(), Key(QStringLiteral("secret"))); // again: no second copy
    // The words written by hand would count here as well, so they must be gone, and the tags must
    // be parted by single spaces. A second copy of the last tag would have pushed out module 3,
    // which the checks below would show.
    EXPECT_EQ(StoredTags().split(u' ').size(), RememberedPasswordsKept);
    EXPECT_TRUE(PasswordAcceptedBefore(modules.last(), Key(QStringLiteral("secret"))));
    EXPECT_TRUE(PasswordAcceptedBefore(modules[3], Key(QStringLiteral("secret"))));
    EXPECT_FALSE(PasswordAcceptedBefore(modules[2], Key(QStringLiteral("secret"))));
}

// Settings files keep the tags earlier versions wrote: the first 16 bytes,
// in hex, of OpenSSL's HMAC-SHA256 under the password of salt, key and
// iterations. They must still spare the slow check.
TEST_F(RememberedPasswordsTest, ATagOfAnEarlierVersionStillCounts)
{
    const PasswordVerifier module{QByteArray(PasswordVerifier::SaltLength, 's'), 100000,
                                  QByteArray(PasswordVerifier::KeyLength, 'k')};
    // The iterations enter as decimal digits, here the six characters 100000, not as a binary
    // number. Changing that or the order of the parts would make every stored tag worthless.
    const QByteArray message = module.salt + module.key + QByteArray::number(module.iterations);
    // This has to be the password the fixture stored, or the tag would be refused whatever its
    // bytes.
    const QByteArray password = QByteArrayLiteral("secret");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    ASSERT_TRUE(HMAC(EVP_sha256(), password.constData(), int(password.size()),
                     reinterpret_cast<const unsigned char*>(message.constData()),
                     size_t(message.size()), digest, &digestLength));
    // SHA-256 gives 32 bytes; the first 16 make a tag of 32 hexadecimal digits.
    m_settings.WriteText(
        TagsKey, QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), 16).toHex()));
    EXPECT_TRUE(PasswordAcceptedBefore(module, Key(QString::fromLatin1(password))));
}

TEST_F(RememberedPasswordsTest, OpeningAModuleRemembersTheRightPasswordAndStillRefusesAWrongOne)
{
    FixtureModules modules;
    const QString path = modules.WriteShortBible(QStringLiteral("KJV"), 10);
    // Replaces the fixture's password, since opening the module leaves a tag only if the settings
    // hold the password used.
    StorePassword(FixtureModules::Password());

    EXPECT_NO_THROW((void)ModuleDatabase::Open(path, Key(FixtureModules::Password())));
    EXPECT_NE(StoredTags(), QStringLiteral("(none)"));
    // This time the tag is already there, and opening must succeed as before.
    EXPECT_NO_THROW((void)ModuleDatabase::Open(path, Key(FixtureModules::Password())));
    // The module's tag is still stored, but it belongs to the right password: a wrong one must end
    // in the usual InvalidPassword error.
    try {
        (void)ModuleDatabase::Open(path, Key(FixtureModules::Password() + u'x'));
        ADD_FAILURE() << "a wrong password was let in";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::InvalidPassword);
    }
}

} // namespace
