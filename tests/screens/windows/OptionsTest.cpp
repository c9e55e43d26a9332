#include <fmt/format.h>

#include "core/Loading.h"
#include "core/tables/TableDataManager.h"
#include "screens/map/StageItemManager.h"
#include "tests/screens/map/MapTest.h"

namespace game {
namespace {

using platform::Call;
using platform::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;

class OptionsTest : public MapTest {
protected:
    OptionsTest() {
        EnterMap(5);
        Use({"gear", "options"});
    }

    /// A new run in which nobody can sign in.
    void RestartSignedOut() {
        Restart();
        // Set before the boot, so that a sign-in made during the start fails as well.
        game().services().switchboard.Set(Call::SignIn, Outcome::Fail);
        Boot();
        Windows().CloseAll();
        Use({"gear", "options"});
    }
};

TEST_F(OptionsTest, ALanguageShowsAtOnceEverywhereAndIsKept) {
    Use({"language", "de"});
    EXPECT_TRUE(Shows("language_window/de/tick"));
    EXPECT_FALSE(Shows("language_window/en/tick"));
    // The option window lies beneath the language window and the map beneath both, and their
    // labels change without being opened again.
    EXPECT_EQ(Words("option_window/licences/label"), "Lizenzen");
    EXPECT_EQ(Words("menu/play/label"), "Spielen");
    Restart(true);
    Boot();
    EXPECT_EQ(TableDataManager::Instance()->CurrentLanguage(), Language::DE);
}

TEST_F(OptionsTest, EachLanguageButtonChoosesItsOwnLanguage) {
    Use({"language"});
    // A code's place in the list is also the value of its language, so both must keep the same
    // order.
    for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
        const std::string_view code = kLanguageCodes[language];
        Use({code});
        EXPECT_EQ(TableDataManager::Instance()->CurrentLanguage(), Language(language)) << code;
        EXPECT_TRUE(Shows(fmt::format("language_window/{}/tick", code))) << code;
        EXPECT_EQ(TableDataManager::Instance()->isArabic(), code == "ar") << code;
    }
}

TEST_F(OptionsTest, LinksComeFromTheTableAndTheMailIsEscaped) {
    platform::LocalDevice& device = game().services().device;
    // Chosen for characters that a link cannot carry as they are: "Tö & Co+" becomes
    // T%C3%B6%20%26%20Co%2B. An unescaped & would end the body early.
    device.info = {.model = "Tö & Co+", .operatingSystem = "OS 1", .productName = "Crumb fall", .version = "1.2"};
    Use({"option_window/privacy", "option_window/terms", "support"});
    // The device keeps the links instead of opening them, in the order of the presses above.
    EXPECT_THAT(device.withheldLinks,
                ElementsAre("https://crumbfall.example/privacy", "https://crumbfall.example/terms",
                            "mailto:support@crumbfall.example?subject=Crumb%20fall&body=Support%20Mail.%0A"
                            "App%20Version%3A%201.2%0ADevice%20Model%20%3A%20T%C3%B6%20%26%20Co%2B%0A"
                            "Device%20OS%20%3A%20OS%201%0A%0A"));
}

TEST_F(OptionsTest, AMailThatNothingCanSendNamesTheAddressAlone) {
    // Makes opening a link fail, so the address has to be told to the player instead.
    game().services().device.withheldLinksOpen = false;
    Use({"support"});
    EXPECT_THAT(Words("notice_window/message"), testing::EndsWith("\nsupport@crumbfall.example"));
}

TEST_F(OptionsTest, TheLicencePanelNamesTheVersionOnce) {
    // The options are opened a second time first, because a text added to on each opening would
    // name the version twice.
    Use({"close", "gear", "options", "licences"});
    // rfind looks for the last occurrence, so 0 means that the text starts with it and that it
    // does not come again.
    EXPECT_EQ(Words("licence_panel/text").rfind("ver- "), 0u);
    EXPECT_EQ(Words("option_window/ribbon/title"), "Licences");
    // Closes the options while the panel is still open. The next opening must show neither the
    // panel nor its title.
    Use({"option_window/close", "gear", "options"});
    EXPECT_FALSE(Shows("licence_panel"));
    EXPECT_EQ(Words("option_window/ribbon/title"), "Options");
    Use({"licences"});
    Use({"close_licences", "notifications"});
    EXPECT_EQ(Words("option_window/ribbon/title"), "Options");
    EXPECT_FALSE(TimeManager::Instance()->IsNotification());
    EXPECT_FALSE(Shows("notifications/tick"));
}

TEST_F(OptionsTest, HowToPlayTurnsItsPagesAndClosesAfterTheLast) {
    Use({"how_to_play", "next"});
    EXPECT_EQ(Words("page_number"), "2/7");
    EXPECT_THAT(Words("four/text"), HasSubstr("Four in a line"));
    EXPECT_FALSE(Shows("game_info_window/three"));
    // From page 2, five presses lead to page 7, and the sixth closes the window.
    Use({"next", "next", "next", "next", "next", "next"});
    EXPECT_THAT(OpenWindowNames(), ElementsAre("option_window"));
}

TEST_F(OptionsTest, ACloudLoadBringsBackTheSavedProgressAndItsMap) {
    Wealth().AddCoin(700);
    Use({"save", "notice_window/ok", "notice_window/ok"});
    // Takes away the coins and the progress after saving, so that only the load can bring them
    // back.
    Wealth().SubCoin(700);
    Saved().gameInfo.currentStage = 2;
    StageItemManager::Instance()->Init(true);

    Use({"load", "notice_window/ok"});
    EXPECT_EQ(Words("coins/amount"), "700");
    // The map was entered with stage 5 cleared, so 6 is the current stage again, and the list has
    // been rebuilt without leaving the options.
    EXPECT_TRUE(Shows("stage_6/current"));
}

TEST_F(OptionsTest, TheSignInWaitGivesUpAndNeverLeavesItsOverlayBehind) {
    RestartSignedOut();
    Use({"save", "notice_window/ok"});
    // The wait gives up between 97 and 100 seconds: the overlay is still there now and gone 3
    // seconds later.
    Wait(97);
    EXPECT_TRUE(Loading::Instance()->IsShown());
    Wait(3);
    EXPECT_FALSE(Loading::Instance()->IsShown());
    EXPECT_EQ(Words("notice_window/message"), game().services().games.Name() + " Login Error");

    Use({"notice_window/ok", "load", "notice_window/ok"});
    ASSERT_TRUE(Loading::Instance()->IsShown());
    // Back ends the wait early, and the overlay must go with it.
    Back();
    Wait(1);
    EXPECT_FALSE(Loading::Instance()->IsShown());
}

TEST_F(OptionsTest, AResetKeepsNothingButFreedomFromAdvertising) {
    Wealth().AddCoin(700);
    Saved().gameOption.AdsFree = true;
    // Turns notifications off, so that the last check can tell a reset from an untouched setting.
    // Cancelling the reset must leave the coins alone.
    Use({"notifications", "reset", "cancel"});
    EXPECT_EQ(Wealth().GetCoin(), 700);

    Use({"reset"});
    Press("two_button_window/ok");
    // The reset ends in a request to quit, so its outcome is looked at in a new run.
    EXPECT_TRUE(engine().IsQuitRequested());
    Restart();
    Boot();
    EXPECT_EQ(Wealth().GetCoin(), 0);
    EXPECT_EQ(Saved().gameInfo.currentStage, 1);
    EXPECT_TRUE(Saved().IsAdFree());
    EXPECT_TRUE(TimeManager::Instance()->IsNotification());
}

}  // namespace
}  // namespace game
