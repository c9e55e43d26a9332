#include "platform/Consent.h"
#include "services/ads/AdManager.h"
#include "services/ads/CMPDataAccess.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

class ConsentTest : public ServicesTest {
protected:
    ConsentTest() { RequireConsent(); }

    static void RequireConsent() {
        Settings::Current().ads.consentRequired = true;
        Settings::Current().scene.agreement = false;
    }

    /// Fails if start-up waits for the player.
    void FinishStartUp() {
        WaitUntil([] { return GameManager::Instance() && !GameManager::Instance()->IsStartingUp(); }, "start-up", 10);
    }

    void Refuse() {
        BootUntil("consent_refuse");
        Choose("consent_refuse");
        ASSERT_THAT(OpenWindowNames(), ElementsAre("consent_window"));
    }
};

TEST_F(ConsentTest, AdvertisingNeedsTheFirstPurposeAndTheNetworkAsAVendor) {
    const std::string others(754, '1');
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

TEST_F(ConsentTest, ConsentIsAskedForOnce) {
    BootUntil("consent_accept");
    Back();
    EXPECT_FALSE(AdManager::Instance()->IsInit());
    Choose("consent_accept");
    FinishStartUp();
    EXPECT_TRUE(AdManager::Instance()->IsInit());

    Restart();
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
    Set(Call::ConsentForm, Outcome::Fail);
    Choose("privacy_options");
    FinishStartUp();
    EXPECT_THAT(OpenWindowNames(), Not(Contains("consent_window")));

    for (const Call step : {Call::ConsentUpdate, Call::ConsentForm}) {
        Restart();
        RequireConsent();
        engine().preferences().SetString("IABTCF_AddtlConsent", "stale");
        Set(step, Outcome::Fail);
        FinishStartUp();
        EXPECT_EQ(engine().preferences().GetString("IABTCF_AddtlConsent"), "");
    }
}

TEST_F(ConsentTest, TheAdTestModeAsksAtEveryStart) {
    const Settings::Markers& markers = Settings::Current().markers;
    for (const std::string& marker : {markers.sandbox, markers.adTest}) {
        std::filesystem::create_directories(std::filesystem::path(markers.root) / marker);
    }
    for (int run = 0; run < 2; ++run) {
        Restart();
        BootUntil("consent_accept");
        Choose("consent_accept");
        FinishStartUp();
    }
}

}  // namespace
}  // namespace game
