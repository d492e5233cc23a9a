/*
 * Covers where the module password comes from, how one is made and stored, and which passwords a
 * PasswordVerifier accepts. The fixture gives each test its own settings and clears the
 * environment variable around it; a test then fills one source, the other, both or neither, and
 * checks the returned password and often the file on disk. The verifier tests need no settings:
 * they change one part of a good verifier at a time, and compare the derivation with keys computed
 * elsewhere.
 */
#include "core/modules/modulepassword.h"
#include "core/modules/passwordverifier.h"

#include "core/settings/settings.h"
#include "core/errors/moduleerror.h"
#include "support/temporarysettings.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Keys as the file spells them, so that the table of keys is held to it.
constexpr SettingKey PasswordKey{u"Modules", u"Password", u""};
// A setting that has nothing to do with passwords, written to create the file or to have it
// written again.
constexpr SettingKey SomeKey{u"Misc", u"Book", u"0"};

// The file's permission bits, as ls shows them.
mode_t Mode(const QString& path)
{
    struct stat status {};
    // The mask drops the file type, so 0100600 becomes 0600. A file that cannot be examined gives
    // 0, which fails a comparison with 0600.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

class ModulePasswordTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process. A variable inherited from the shell would win
    // over the settings under test, and one left behind would reach the next test, so it is
    // cleared before and after.
    void SetUp() override { qunsetenv(ModulePasswordVariable); }
    void TearDown() override { qunsetenv(ModulePasswordVariable); }

    void StoreInSettings(const QString& password) { m_settings.WriteText(PasswordKey, password); }

    TemporarySettings m_settings;
};

TEST_F(ModulePasswordTest, TheEnvironmentWinsOverTheSettingsFileWhichWinsOverNothing)
{
    const struct {
        const char* name;
        // No value means the variable is unset, which differs from being set to nothing; the last
        // case needs that difference to show that an empty variable does not hide the file's
        // password.
        std::optional<QByteArray> environment;
        std::optional<QString> settings;
        QString expected;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, {}},
        {"settingsOnly", std::nullopt, QStringLiteral("fromFile"), QStringLiteral("fromFile")},
        {"environmentOnly", QByteArray("fromEnv"), std::nullopt, QStringLiteral("fromEnv")},
        {"both", QByteArray("fromEnv"), QStringLiteral("fromFile"), QStringLiteral("fromEnv")},
        {"emptyEnvironment", QByteArray(""), QStringLiteral("fromFile"), QStringLiteral("fromFile")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases share one fixture, so both sources are emptied first. Otherwise the password
        // stored for "settingsOnly" would still be there in "environmentOnly".
        QFile::remove(m_settings.Path());
        qunsetenv(ModulePasswordVariable);
        if (test.environment)
            qputenv(ModulePasswordVariable, *test.environment);
        if (test.settings)
            StoreInSettings(*test.settings);
        EXPECT_EQ(ModulePassword(m_settings), test.expected);
    }
}

TEST_F(ModulePasswordTest, GeneratedPasswordsAreTenLettersOrDigitsAndDiffer)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{10}$"));
    const QString first = GenerateModulePassword();
    const QString second = GenerateModulePassword();
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.size();
    EXPECT_TRUE(shape.match(second).hasMatch()) << second.size();
    // Ten places with 62 possible characters give about 8.4e17 passwords, so two equal ones in a
    // row would point to a repeated sequence, not to chance.
    EXPECT_NE(first, second);
}

TEST_F(ModulePasswordTest, EnsuringAPasswordStoresOneForTheOwnerAlone)
{
    const QString password = EnsureModulePassword(m_settings);
    EXPECT_EQ(password.size(), GeneratedPasswordLength);
    EXPECT_EQ(ModulePassword(m_settings), password);
    EXPECT_EQ(Mode(m_settings.Path()), 0600u);
    // The second call has to return the stored password; making a new one would replace the
    // password already in use.
    EXPECT_EQ(EnsureModulePassword(m_settings), password);
    // Every later write of the settings replaces the file; it stays private.
    m_settings.WriteNumber(SomeKey, 43);
    EXPECT_EQ(Mode(m_settings.Path()), 0600u);
    EXPECT_EQ(ModulePassword(m_settings), password);
}

TEST_F(ModulePasswordTest, AnExistingSettingsFileIsMadePrivateAndKeepsItsKeys)
{
    m_settings.WriteNumber(SomeKey, 43);
    // The mode becomes 0604, readable by others, so the 0600 found later must come from
    // EnsureModulePassword. If the change failed, the test would prove nothing, hence the
    // assertion.
    ASSERT_TRUE(QFile::setPermissions(m_settings.Path(), OwnerOnly | QFileDevice::ReadOther));
    const QString password = EnsureModulePassword(m_settings);
    EXPECT_EQ(Mode(m_settings.Path()), 0600u);
    EXPECT_EQ(m_settings.ReadNumber(SomeKey), 43);
    EXPECT_EQ(ModulePassword(m_settings), password);
}

TEST_F(ModulePasswordTest, AConfiguredPasswordIsUsedAndNothingIsWritten)
{
    qputenv(ModulePasswordVariable, "machineWide");
    EXPECT_EQ(EnsureModulePassword(m_settings), QStringLiteral("machineWide"));
    EXPECT_FALSE(QFile::exists(m_settings.Path()));
}

TEST_F(ModulePasswordTest, WithoutASettingsFileNoPasswordIsMadeUp)
{
    // Settings without a path have nowhere to keep a password. The error has to name the
    // environment variable, which is the way left to supply one.
    Settings noFile({});
    try {
        (void)EnsureModulePassword(noFile);
        FAIL() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_TRUE(error.Description().contains(QLatin1String(ModulePasswordVariable)))
            << error.Description().toStdString();
    }
    // Here there is a path, but its folder does not exist. A password that could not be saved must
    // not be returned, since the next call could not find it again.
    Settings inAMissingFolder(m_settings.Folder() + QStringLiteral("/missing/Versora.ini"));
    EXPECT_THROW((void)EnsureModulePassword(inAMissingFolder), ModuleError);
}

TEST(PasswordVerifierTest, AcceptsItsPasswordAndNothingElse)
{
    const QString password = QStringLiteral("Grace4All!");
    const PasswordVerifier verifier = MakePasswordVerifier(password);
    EXPECT_EQ(verifier.salt.size(), PasswordVerifier::SaltLength);
    EXPECT_EQ(verifier.key.size(), PasswordVerifier::KeyLength);
    EXPECT_GE(verifier.iterations, 100000);
    EXPECT_TRUE(VerifierAccepts(verifier, password));
    EXPECT_FALSE(VerifierAccepts(verifier, QStringLiteral("grace4All!")));
    EXPECT_FALSE(VerifierAccepts(verifier, {}));
    // The same password gets a new salt each time, so equal passwords cannot be recognised by
    // equal verifiers.
    EXPECT_NE(MakePasswordVerifier(password).salt, verifier.salt);

    PasswordVerifier otherSalt = verifier;
    // Flipping the lowest bit always changes the byte, whatever value was drawn.
    otherSalt.salt[0] = char(otherSalt.salt[0] ^ 1);
    EXPECT_FALSE(VerifierAccepts(otherSalt, password));
    PasswordVerifier otherKey = verifier;
    // Index 31 is the last byte of a 32-byte key, so the comparison has to reach the end.
    otherKey.key[31] = char(otherKey.key[31] ^ 1);
    EXPECT_FALSE(VerifierAccepts(otherKey, password));
    PasswordVerifier endless = verifier;
    endless.iterations = PasswordVerifier::MaximumIterations + 1;
    EXPECT_FALSE(VerifierAccepts(endless, password));
    PasswordVerifier shortKey = verifier;
    // The bytes that remain are all correct: a key cut short must be refused, not compared over
    // the length it has left.
    shortKey.key.chop(1);
    EXPECT_FALSE(VerifierAccepts(shortKey, password));
}

// Modules in use were written with these keys: whatever computes the
// derivation must reproduce PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes
// exactly (the keys are Python's hashlib.pbkdf2_hmac).
TEST(PasswordVerifierTest, AcceptsTheKeysModulesWereWrittenWith)
{
    const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
    // The rows cover a single round, many rounds, and a password outside ASCII: its six characters
    // are nine bytes in UTF-8, so another encoding would give another key.
    const struct {
        QString password;
        qint32 iterations;
        QByteArray key;
    } written[] = {
        {QStringLiteral("Grace4All!"), 1,
         "3cd4fa12bcf177b8830ed51e084ef63549d7b598a2ed32492b99d021f3800754"},
        {QStringLiteral("Grace4All!"), 4096,
         "0c4651e8c393b72c7b0fd7b5ba546e56b057b960cecba70c13d85ef4801e787e"},
        {QString::fromUtf8("Se\u00f1or\u271d"), 1000,
         "f6506905327507849c81a96dde15aa7dd2755fd1cbb49274c70933fbb409f9f0"},
    };
    for (const auto& module : written) {
        // Only the key is hexadecimal, 64 digits for 32 bytes. The salt's 16 characters are used
        // as bytes just as they stand, although they too look like hexadecimal.
        const PasswordVerifier verifier{salt, module.iterations, QByteArray::fromHex(module.key)};
        EXPECT_TRUE(VerifierAccepts(verifier, module.password))
            << module.password.toStdString() << " " << module.iterations;
        PasswordVerifier moreIterations = verifier;
        // The count is part of the derivation: one round more, 2 instead of 1, gives a different
        // key.
        ++moreIterations.iterations;
        EXPECT_FALSE(VerifierAccepts(moreIterations, module.password));
    }
}

} // namespace
