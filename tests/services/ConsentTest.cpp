/*
 * Drives the consent step of start-up and checks what it leaves in the preferences. The fixture
 * switches the consent requirement on before the test body runs, and tests then boot, answer the
 * form or the window behind it, and read the result through CheckConsents, the open windows or the
 * stored IABTCF keys. ConsentStringReader unpacks the stored consent string so that it can be
 * compared with those keys. Outcomes set on a Call make a step of the form fail.
 */
#include "platform/Consent.h"
#include "services/ads/AdManager.h"
#include "services/ads/CMPDataAccess.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

/// Reads a consent string field by field, most significant bit first.
class ConsentStringReader {
public:
    // Spreads each letter into six bits, so a field may begin or end inside a letter. 'C' is at
    // index 2 and gives 0, 0, 0, 0, 1, 0. An unknown letter records a failure without stopping,
    // and npos then adds six ones.
    explicit ConsentStringReader(std::string_view text) {
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        for (const char letter : text) {
            const std::size_t sextet = kAlphabet.find(letter);
            if (sextet == std::string_view::npos) ADD_FAILURE() << "'" << letter << "' is not a base64url letter";
            for (int bit = 5; bit >= 0; --bit) m_bits.push_back(static_cast<int>((sextet >> bit) & 1));
        }
    }
    // Moves the position on by width, so fields must be taken in the order of the string, even
    // those of no interest. A string that is too short makes at() throw and the test fail.
    std::uint64_t Take(std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t bit = 0; bit < width; ++bit) value = value << 1 | m_bits.at(m_at++);
        return value;
    }
    // The braces fix the order of evaluation from left to right, so the first letter is read
    // first. The values 3 and 4 give "DE".
    std::string Letters() { return {static_cast<char>('A' + Take(6)), static_cast<char>('A' + Take(6))}; }
    std::size_t Left() const { return m_bits.size() - m_at; }

private:
    std::vector<int> m_bits;
    std::size_t m_at = 0;
};

class ConsentTest : public ServicesTest {
protected:
    ConsentTest() { RequireConsent(); }

    static void RequireConsent() {
        Settings::Current().ads.consentRequired = true;
        Settings::Current().scene.agreement = false;
    }

    /// Fails if start-up waits for the player.
    void FinishStartUp() {
        // The instance is tested first because the manager may not exist yet while the game boots.
        WaitUntil([] { return GameManager::Instance() && !GameManager::Instance()->IsStartingUp(); }, "start-up", 10);
    }

    // Leaves the game in start-up with the consent window open, which is where several tests
    // begin.
    void Refuse() {
        BootUntil("consent_refuse");
        Choose("consent_refuse");
        ASSERT_THAT(OpenWindowNames(), ElementsAre("consent_window"));
    }
};

TEST_F(ConsentTest, AdvertisingNeedsTheFirstPurposeAndTheNetworkAsAVendor) {
    // The network's flag is the 755th character, at index 754. These 754 ones therefore stop just
    // short of it, and a list that ends there gives no consent.
    const std::string others(754, '1');
    // The "x" rows show that a flag need not be '1' to count. In others + "01" the 755th flag is
    // 0, and the 1 after it must not be taken for it.
    const struct {
        std::string purposes, vendors;
        bool allowed;
    } cases[] = {{"1", others + "1", true},   {"x0", std::string(754, '0') + "x", true},
                 {"1", others, false},        {"1", others + "01", false},
                 {"01", others + "1", false}, {"", others + "1", false}};
    for (const auto& [purposes, vendors, allowed] : cases) {
        engine().preferences().SetString("IABTCF_PurposeConsents", purposes);
        engine().preferences().SetString("IABTCF_VendorConsents", vendors);
        EXPECT_EQ(CMPDataAccess::CheckConsents(), allowed) << purposes << ' ' << vendors.size();
    }
}

TEST_F(ConsentTest, TheFormLeavesEveryKeyOfTheFrameworkAndAStringThatAgrees) {
    Refuse();
    // The first round reads what the refusal stored. The second reopens the form from the window
    // and accepts, so the same keys must now describe consent.
    for (const bool given : {false, true}) {
        if (given) {
            Choose("privacy_options");
            Choose("consent_accept");
        }
        engine::Preferences& stored = engine().preferences();
        for (const char* key : {"IABTCF_CmpSdkID", "IABTCF_CmpSdkVersion", "IABTCF_PolicyVersion", "IABTCF_gdprApplies",
                                "IABTCF_PublisherCC", "IABTCF_TCString", "IABTCF_AddtlConsent"}) {
            EXPECT_TRUE(stored.HasKey(key)) << key;
        }
        EXPECT_EQ(stored.GetInt("IABTCF_gdprApplies"), 1);

        ConsentStringReader core(stored.GetString("IABTCF_TCString"));
        EXPECT_EQ(core.Take(6), 2) << "the version";
        // The time is stored in tenths of a second, so a value of 10 means 1000 milliseconds.
        const auto created = std::chrono::milliseconds(core.Take(36) * 100);
        EXPECT_LE(environment().Now().time_since_epoch() - created, std::chrono::seconds(1));
        EXPECT_EQ(core.Take(36) * 100, static_cast<std::uint64_t>(created.count()));
        EXPECT_EQ(core.Take(12), stored.GetInt("IABTCF_CmpSdkID"));
        EXPECT_EQ(core.Take(12), stored.GetInt("IABTCF_CmpSdkVersion"));
        // These fields are not compared, but they have to be taken to bring the reader to the
        // policy version.
        core.Take(6 + 12 + 12);
        EXPECT_EQ(core.Take(6), stored.GetInt("IABTCF_PolicyVersion"));
        core.Take(1 + 1 + 12);
        std::string purposes;
        for (int purpose = 0; purpose < 24; ++purpose) purposes += core.Take(1) ? '1' : '0';
        // The string has 24 purposes and the preference holds the first 11, so the other 13 must
        // be zero.
        EXPECT_EQ(purposes, stored.GetString("IABTCF_PurposeConsents") + std::string(13, '0'));
        EXPECT_EQ(core.Take(24), 0);
        core.Take(1);
        EXPECT_EQ(core.Letters(), stored.GetString("IABTCF_PublisherCC"));

        // The highest vendor number is also the length of the bit field that follows, provided the
        // next bit is 0. A 1 would announce ranges, which the loop below cannot read.
        const std::uint64_t vendors = core.Take(16);
        EXPECT_EQ(core.Take(1), 0) << "a field of bits";
        std::string consents;
        for (std::uint64_t vendor = 0; vendor < vendors; ++vendor) consents += core.Take(1) ? '1' : '0';
        EXPECT_EQ(consents, stored.GetString("IABTCF_VendorConsents"));
        EXPECT_EQ(CMPDataAccess::CheckConsents(), given);
        const std::uint64_t interests = core.Take(16);
        core.Take(1);
        EXPECT_EQ(core.Take(interests), 0);
        EXPECT_EQ(core.Take(12), 0) << "no restriction";
        // What is left may only be the padding of the last letter. A core of 1000 bits, for
        // example, takes 167 letters, or 1002 bits, and leaves 2.
        EXPECT_LT(core.Left(), 6);
    }
}

TEST_F(ConsentTest, ConsentIsAskedForOnce) {
    BootUntil("consent_accept");
    // Going back is no answer: advertising stays uninitialised and the form can still be accepted.
    Back();
    EXPECT_FALSE(AdManager::Instance()->IsInit());
    Choose("consent_accept");
    FinishStartUp();
    EXPECT_TRUE(AdManager::Instance()->IsInit());

    Restart();
    // The requirement is switched on again after the restart, so that start-up can only finish
    // unaided because of the stored consent.
    RequireConsent();
    FinishStartUp();
    EXPECT_TRUE(CMPDataAccess::CheckConsents());
}

TEST_F(ConsentTest, TheWindowKeepsAPlayerWhoRefusesUntilTheyAgree) {
    Refuse();
    Choose("privacy_options");
    Choose("consent_refuse");
    Back();
    EXPECT_THAT(OpenWindowNames(), ElementsAre("consent_window"));
    EXPECT_TRUE(GameManager::Instance()->IsStartingUp());

    Choose("privacy_options");
    Choose("consent_accept");
    FinishStartUp();
    EXPECT_THAT(OpenWindowNames(), Not(Contains("consent_window")));
    // The form has been opened three times by now, yet the request is reported once.
    EXPECT_EQ(Events("UMP_Consent_UI_Request").size(), 1);
    EXPECT_EQ(Events("UMP_Consent_UI_Yes").size(), 1);
}

TEST_F(ConsentTest, TheOtherWayOutOfTheWindowIsToQuit) {
    Refuse();
    Press("quit");
    EXPECT_TRUE(engine().IsQuitRequested());
}

TEST_F(ConsentTest, AnErrorAtAnyStepClearsTheChoicesAndLetsTheGameStart) {
    Refuse();
    // Set after the refusal, because the form has to work the first time for the window to be
    // reached.
    Set(Call::ConsentForm, Outcome::Fail);
    Choose("privacy_options");
    FinishStartUp();
    EXPECT_THAT(OpenWindowNames(), Not(Contains("consent_window")));

    for (const Call step : {Call::ConsentUpdate, Call::ConsentForm}) {
        Restart();
        RequireConsent();
        // A leftover value is planted so that the clearing can be seen.
        engine().preferences().SetString("IABTCF_AddtlConsent", "stale");
        Set(step, Outcome::Fail);
        FinishStartUp();
        EXPECT_EQ(engine().preferences().GetString("IABTCF_AddtlConsent"), "");
    }
}

TEST_F(ConsentTest, TheAdTestModeAsksAtEveryStart) {
    const Settings::Markers& markers = Settings::Current().markers;
    // The markers are looked for by name under the root, so empty directories are enough to switch
    // the mode on.
    for (const std::string& marker : {markers.sandbox, markers.adTest}) {
        std::filesystem::create_directories(std::filesystem::path(markers.root) / marker);
    }
    // The first run accepts, and the second must still reach the accept button despite the stored
    // consent.
    for (int run = 0; run < 2; ++run) {
        Restart();
        BootUntil("consent_accept");
        Choose("consent_accept");
        FinishStartUp();
    }
}

}  // namespace
}  // namespace game
