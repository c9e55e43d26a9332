/*
 * Compares the encrypted preferences with what the openssl command computes from the same pass
 * phrases, so a change to the stored format shows even when the class can still read its own
 * output. Values go in through Prefs, while `preferences` gives access to the raw entries beneath
 * it, to inspect or damage them. The helpers run shell commands, so openssl, od and tr must be
 * available.
 */
#include "core/save/SecurityPlayerPrefs.h"

#include <fmt/core.h>

#include "tests/core/DataTest.h"

namespace game {
namespace {

using Prefs = SecurityPlayerPrefs;

class SecurityPlayerPrefsTest : public test::DataTest {
protected:
    // Returns the command without running it, so that callers can pipe its raw bytes into the
    // encoding they need.
    static std::string Derive(const char* passPhrase, int bytes) {
        return fmt::format(
            "openssl kdf -binary -keylen {} -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt hexsalt:0011223344556677 "
            "-kdfopt iter:1000 PBKDF2",
            bytes, passPhrase);
    }

    // With -r the digest comes first on the line, so the first 32 characters are its hex digits.
    // The text stands between single quotes in the shell and must not contain one.
    static std::string Md5(const std::string& text) {
        return test::OutputOf(fmt::format("printf %s '{}' | openssl md5 -r", text)).substr(0, 32);
    }

    /// The entry that holds `key`, worked out without the game's code.
    static std::string StoredName(const std::string& key) {
        return Md5(key + test::OutputOf(Derive("names", 16) + " | openssl base64 -A"));
    }
};

TEST_F(SecurityPlayerPrefsTest, StoresWhatTheOpensslCommandComputes) {
    // The 48 bytes become 96 hex digits: the first 64 are the AES key, the last 32 the
    // initialisation vector. Without -v, od would shorten repeated lines.
    const std::string secret = test::OutputOf(Derive("values", 48) + " | od -An -v -tx1 | tr -d ' \\n'");
    // Their ciphers end in none, two and one of Base64's padding signs.
    for (const std::string value : {"42", "sixteen letters.", "젤리 and a text that needs a block more"}) {
        // The plain text is the value followed by its 32-digit MD5. For "42" that is 34 bytes,
        // padded to 48, which Base64 writes without a padding sign.
        const std::string expected =
            test::OutputOf(fmt::format("printf %s '{}{}' | openssl enc -aes-256-cbc -K {} -iv {} -base64 -A", value,
                                       Md5(value), secret.substr(0, 64), secret.substr(64)));
        Prefs::SetString("GameData", value);
        EXPECT_EQ(preferences->GetString(StoredName("GameData")), expected);
        EXPECT_EQ(Prefs::GetString("GameData", ""), value);
    }
}

TEST_F(SecurityPlayerPrefsTest, ADamagedValueReadsAsAbsentAndSparesTheRest) {
    Prefs::SetString("spared", "whole");
    Prefs::SetString("victim", std::string(64, 'x'));
    const std::string name = StoredName("victim");
    const std::string stored = preferences->GetString(name);
    std::string edited = stored;
    // The replacement is another valid Base64 character, so the text still decodes and the damage
    // has to be noticed later.
    edited[0] = edited[0] == 'A' ? 'B' : 'A';

    // The cut to 64 characters leaves 48 bytes, which are whole cipher blocks, while dropping one
    // character breaks the Base64 length. The last entry decrypts properly, but its 20 characters
    // are fewer than the 32 of the digest.
    for (const std::string& damaged : {edited, stored.substr(0, 64), stored.substr(1), std::string("not Base64!"),
                                       std::string("===="), std::string("="), Prefs::Encrypt("shorter than a check")}) {
        preferences->SetString(name, damaged);
        EXPECT_EQ(Prefs::GetString("victim", "absent"), "absent") << damaged;
    }
    EXPECT_EQ(Prefs::GetString("spared", ""), "whole");
}

TEST_F(SecurityPlayerPrefsTest, TypedValuesSurviveARestartAndFallBackWhenTheyDoNotParse) {
    Prefs::SetInt("int", -2147483647 - 1);
    Prefs::SetLong("long", 1LL << 40);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetBool("bool", false);
    Prefs::SetString("text", "12 buns");
    Prefs::SetString("empty", "");
    Prefs::Save();
    Restart();

    EXPECT_EQ(Prefs::GetInt("int", 7), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetLong("long", 7), 1LL << 40);
    EXPECT_EQ(Prefs::GetFloat("float", 7), 0.1f);
    EXPECT_FALSE(Prefs::GetBool("bool", true));
    EXPECT_EQ(Prefs::GetString("bool", ""), "False");

    // 2 to the power of 40 does not fit an int, and "12 buns" only begins with a number. Both give
    // the fallback, not a cut-off value. A stored empty string also reads as absent.
    EXPECT_EQ(Prefs::GetInt("long", 7), 7);
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_TRUE(Prefs::GetBool("text", true));
    EXPECT_EQ(Prefs::GetString("empty", "-1"), "-1");

    Prefs::DeleteKey("int");
    EXPECT_EQ(Prefs::GetInt("int", 7), 7);
    // Written past Prefs under a plain name, to show that DeleteAll clears the entire store and
    // not just the encrypted entries.
    preferences->SetInt("plain", 1);
    Prefs::DeleteAll();
    EXPECT_FALSE(preferences->HasKey("plain"));
}

}  // namespace
}  // namespace game
