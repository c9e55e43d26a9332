/*
 * Opens and closes windows through the WindowManager singleton and checks their order, the dim
 * layer, the sounds, the callbacks and whether the board takes touches. Closing a window by its
 * button, the back key or its own Close plays an animation, so those tests let time pass before
 * looking; closing through the manager takes effect at once. Callbacks made by Record leave marks
 * in one shared string, which shows both their order and how often they ran. The fixture sets up a
 * board first, so that there is a touch state to block.
 */
#include "screens/windows/WindowManager.h"

#include "core/tables/TableDataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/dialogs/NoticeWindow.h"
#include "screens/windows/dialogs/TwoButtonWindow.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WindowManagerTest : public GameTest {
protected:
    WindowManagerTest() { Play("goal Red 30; R R : R; : : : :"); }

    static WindowManager& Windows() { return *WindowManager::Instance(); }
    static NoticeWindow& Notice() { return *Windows().Open<NoticeWindow>(WindowIds::notice_window); }
    static OneButtonWindow& OneButton() { return *Windows().Open<OneButtonWindow>(WindowIds::one_button_window); }
    static TwoButtonWindow& TwoButtons() { return *Windows().Open<TwoButtonWindow>(WindowIds::two_button_window); }

    /// The windows and the dim layer, from the bottom up.
    static std::vector<std::string> Layers() {
        std::vector<std::string> names;
        for (const Node* layer : Windows().node().Children()) {
            if (layer->IsActive()) names.push_back(layer->name);
        }
        return names;
    }

    // The action keeps a pointer to the fixture and adds its mark when it runs, not when it is
    // made.
    Action Record(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(WindowManagerTest, TheDimLayerLiesDirectlyBeneathTheTopmostWindow) {
    NoticeWindow& notice = Notice();
    OneButton();
    TwoButtons();
    EXPECT_THAT(Layers(), ElementsAre("notice_window", "one_button_window", "dim", "two_button_window"));
    Windows().Close(WindowIds::notice_window);
    EXPECT_THAT(Layers(), ElementsAre("one_button_window", "dim", "two_button_window"));
    // The window is already open, so this brings it to the top, and the dim layer moves along to
    // lie just beneath it.
    OneButton();
    EXPECT_THAT(Layers(), ElementsAre("two_button_window", "dim", "one_button_window"));
    // A closed window is kept and handed out again, so a reference to it stays good across closing
    // and opening.
    EXPECT_EQ(&Notice(), &notice);
    EXPECT_THAT(Layers(), ElementsAre("two_button_window", "one_button_window", "dim", "notice_window"));
    Windows().CloseAll();
    EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(WindowManagerTest, OpeningAnOpenWindowRaisesItAndSoundsAgainButDoesNotActivateItAgain) {
    NoticeWindow& notice = Notice();
    // The window is closed before OpenCall is set, so the next opening is the first that can leave
    // a mark.
    Windows().Close(&notice);
    notice.OpenCall = Record('o');
    Step();
    TakeSounds();

    // A clip sounds at most once a frame.
    const auto popups = [this] {
        Step();
        return std::ranges::count(TakeSounds(), "popup");
    };
    Notice();
    EXPECT_EQ(popups(), 1);
    OneButton();
    EXPECT_EQ(popups(), 1);
    // The second argument turns the sound off; the window is still raised above the other one.
    Windows().Open(WindowIds::notice_window, false);
    EXPECT_EQ(popups(), 0);
    Notice();
    EXPECT_EQ(popups(), 1);
    // The notice was asked for three times since OpenCall was set, but only the first found it
    // closed, hence a single mark.
    EXPECT_EQ(calls, "o");
    EXPECT_THAT(Layers(), ElementsAre("one_button_window", "dim", "notice_window"));
    Windows().Close(WindowIds::one_button_window);
    // Closing a window plays the same clip as opening one.
    EXPECT_EQ(popups(), 1);
}

TEST_F(WindowManagerTest, AWindowWithoutATemplateOpensNothing) {
    EXPECT_EQ(Windows().Open(WindowIds::animal_get_window), nullptr);
    EXPECT_EQ(Windows().GetWindow(WindowIds::animal_get_window), nullptr);
    EXPECT_THAT(Layers(), IsEmpty());
    Step();  // Clips start with the frame.
    EXPECT_THAT(TakeSounds(), Not(Contains("popup")));
}

TEST_F(WindowManagerTest, AClosingWindowStaysUntilItsAnimationEndsAndHearsNothingMeanwhile) {
    NoticeWindow& notice = Notice();
    notice.notice_setting("Hello", Record('a'));
    notice.CloseCall = Record('c');
    Settle();
    TakeSounds();

    // The position is kept because the button stops being pressable after the first click, and the
    // second click has to hit the same spot.
    const Vec2 ok = PressPointOf("ok");
    Click(ok);
    Click(ok);
    Back();
    notice.Close();
    // The button's action runs at the press, while CloseCall waits for the end of the animation.
    // The second click, the back key and the direct Close all fall into the animation and must add
    // nothing.
    EXPECT_EQ(calls, "a");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("notice_window"));
    EXPECT_THAT(PressableButtons(), IsEmpty());

    Settle();
    EXPECT_EQ(calls, "ac");
    EXPECT_THAT(Layers(), IsEmpty());
    // One click and one closing sound, although closing was asked for four times.
    EXPECT_THAT(TakeSounds(), ElementsAre("button_click", "popup"));
}

// The dim layer is shown or hidden in the call that changes the windows, and is never part-way.
TEST_F(WindowManagerTest, TheDimLayerIsFullyThereFromTheOpeningUntilTheClose) {
    const Node& dim = Windows().node().Child("dim");
    const auto dimmed = [&] { return dim.IsActive() && dim.tint.a == 1; };
    NoticeWindow& notice = Notice();
    EXPECT_TRUE(dimmed());
    Step(3);
    EXPECT_TRUE(dimmed());

    notice.Close();
    int frames = 0;
    // The bound keeps a close that never ends from hanging the test; the dim layer would then
    // still be active and fail the check below.
    for (; notice.IsClosing() && frames < 600; ++frames) {
        EXPECT_TRUE(dimmed()) << "the closing animation's frame " << frames;
        Step();
    }
    // Had the window vanished at once, the loop would have checked hardly a frame.
    EXPECT_GT(frames, 3);
    EXPECT_FALSE(dim.IsActive());
    Notice();
    EXPECT_TRUE(dimmed()) << "when it opens again";
}

TEST_F(WindowManagerTest, OpeningAndCloseAllCancelAPendingClose) {
    // Five frames into the closing animation the window is opened again. Two seconds are ample for
    // the old close to finish, so a pressable button afterwards shows that it was dropped.
    Notice().Close();
    Step(5);
    Notice();
    Wait(2);
    EXPECT_THAT(PressableButtons(), Contains("ok"));

    Back();
    // Here CloseAll interrupts the animation instead. The reopened window must outlast the old
    // close and still be able to close in its own right.
    Windows().CloseAll();
    Notice();
    Wait(2);
    Press("close");
    Settle();
    EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(WindowManagerTest, AWindowMayBeOpenedAnewByItsOwnActionOrCloseCall) {
    // The first Back runs the action, which sets up the very window being closed with a count of
    // 2. That new set-up must survive the close that was under way.
    OneButton().SetUIByCoinGet(1, [this] { OneButton().SetUIByCoinGet(2, Record('2')); });
    Back();
    Wait(2);
    // The second Back leaves the mark 2, and CloseCall then opens the window with a count of 3.
    // The third leaves the mark 3 and nothing reopens, so a CloseCall serves one close and is then
    // dropped.
    Windows().GetWindow(WindowIds::one_button_window)->CloseCall = [this] {
        OneButton().SetUIByCoinGet(3, Record('3'));
    };
    Back();
    Wait(2);
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    Back();
    Settle();
    EXPECT_EQ(calls, "23");
    EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(WindowManagerTest, CloseCallDoesNotRunWhenTheGameIsTornDown) {
    Notice().CloseCall = Record('c');
    Restart();
    EXPECT_EQ(calls, "");
}

TEST_F(WindowManagerTest, EachWayOutOfADialogRunsItsOwnAction) {
    // An empty button name means the back key. It counts as ok in the one-button window and as
    // cancel in the two-button window, but runs nothing in the notice. The close button runs no
    // action in either window that has one.
    const struct {
        WindowIds window;
        std::string button, ran;
    } cases[] = {
        {WindowIds::notice_window, "ok", "y"},
        {WindowIds::notice_window, "close", ""},
        {WindowIds::notice_window, "", ""},
        {WindowIds::one_button_window, "ok", "y"},
        {WindowIds::one_button_window, "", "y"},
        {WindowIds::two_button_window, "ok", "y"},
        {WindowIds::two_button_window, "cancel", "n"},
        {WindowIds::two_button_window, "", "n"},
        {WindowIds::two_button_window, "close", ""},
    };
    for (const auto& way : cases) {
        if (way.window == WindowIds::notice_window) Notice().notice_setting("", Record('y'));
        if (way.window == WindowIds::one_button_window) OneButton().SetUIByCoinGet(5, Record('y'));
        if (way.window == WindowIds::two_button_window) TwoButtons().SetUI(160, 161, -1, "", Record('y'), Record('n'));
        Settle();
        if (way.button.empty())
            Back();
        else
            Press(way.button);
        Settle();
        // The exchange empties the marks while reading them, so a case cannot see those of the one
        // before.
        EXPECT_EQ(std::exchange(calls, {}), way.ran) << static_cast<int>(way.window) << way.button;
        EXPECT_THAT(Layers(), IsEmpty());
    }
}

TEST_F(WindowManagerTest, TheBoardIsBlockedUntilTheLastDialogHasGone) {
    OneButton();
    TwoButtons();
    Windows().Close(WindowIds::two_button_window);
    // One dialog is still open, so closing the upper one must not free the board yet.
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    Windows().Close(WindowIds::one_button_window);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(WindowManagerTest, ADialogShowsOnlyThePicturesAndCountsOfItsLatestSetUp) {
    OneButtonWindow& dialog = OneButton();
    const auto shown = [&] {
        std::string seen;
        // A hidden slot may still hold an earlier picture or count, so just the live ones are
        // read.
        for (const Node* slot : dialog.node().Child("slots").Children()) {
            if (const Image& picture = slot->Child<Image>("picture"); picture.IsLive()) seen += picture.sprite->name;
            if (const Text& count = slot->Child<Text>("count"); count.IsLive()) seen += count.GetText();
        }
        return seen;
    };
    const Text& message = dialog.node().Child<Text>("message");
    const Vec3 home = message.node().position;

    // Five items are given but four slots exist, so the fifth is left out.
    dialog.SetUI("", "", {{"coin", 1500}, {"tool_01", 2}, {"tool_02", 3}, {"tool_03", 4}, {"coin", 5}}, nullptr);
    EXPECT_EQ(shown(), "coin+1500tool_01+2tool_02+3tool_03+4");
    dialog.SetUI(-1, 190, -1, "", nullptr);
    EXPECT_EQ(shown(), "");
    // Without items the message moves to the centre; the next set-up with an item has to bring it
    // back to the place remembered in home.
    EXPECT_EQ(message.node().position, Vec3(0));
    OneButton().SetUIByItemGet(0, 2, nullptr);
    // A count of 0 is still written out, as +0.
    EXPECT_EQ(shown(), "tool_03+0");
    EXPECT_EQ(message.GetText(), "Lightning\nNow in your basket!");
    EXPECT_EQ(message.node().position, home);
}

TEST_F(WindowManagerTest, LabelsFollowTheLanguageAtOnceOrWhenNextShown) {
    // The label is taken while its window is open, and the window is then closed, so the language
    // changes while it is hidden.
    const Text& hidden = TwoButtons().node().Child<Text>("cancel/label");
    Windows().CloseAll();
    const Text& shown = Notice().node().Child<Text>("ok/label");

    TableDataManager& tables = *TableDataManager::Instance();
    tables.SetCurrentLanguage(Language::KO);
    // The event reaches the label on screen straight away. The hidden one is compared after its
    // window has opened again, which is when it has to catch up.
    TextLocalization::ChangeCall->Raise();
    EXPECT_EQ(shown.GetText(), tables.GetLocalizeText(100));
    EXPECT_EQ(shown.FontPath(), "New_Font/Korean-Regular");
    TwoButtons();
    EXPECT_EQ(hidden.GetText(), tables.GetLocalizeText(101));
}

TEST_F(WindowManagerTest, WithoutAWindowTheBackKeyPausesAnIdleBoardAndOffersToQuitOnTheMap) {
    // The swap sets the board moving, and until it has settled the back key does nothing.
    Swap(3, 0, 2, 0);
    Back();
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
    Settle();
    Back();
    EXPECT_THAT(OpenWindowNames(), ElementsAre("pause_window"));

    OpenMap();
    // With a window open the back key would close that window instead of offering to quit.
    Windows().CloseAll();
    Back();
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_quit_window"));
}

TEST_F(WindowManagerTest, TheBackKeyPassesOverWindowsThatWentAwayByThemselves) {
    OneButton().SetUIByCoinGet(1, Record('y'));
    Notice();
    Settle();
    // Switching the nodes off directly goes past the manager, which therefore still lists both
    // windows as open. The next Back clears them from its list without running the reward's
    // action, and the one after that pauses.
    for (const WindowIds id : {WindowIds::one_button_window, WindowIds::notice_window})
        Windows().GetWindow(id)->node().SetActive(false);
    Back();
    Settle();
    EXPECT_THAT(Layers(), IsEmpty()) << "this press only forgets them, and the dim layer with them";
    EXPECT_EQ(calls, "");
    Back();
    EXPECT_THAT(OpenWindowNames(), ElementsAre("pause_window"));
}

TEST_F(WindowManagerTest, ComingBackToTheBoardPausesUnlessAPurchaseIsUnderWay) {
    // The purchase comes first because it opens nothing. In the other order the pause window would
    // still be open when the second round expects no windows.
    for (const bool buying : {true, false}) {
        Windows().setNotAd = buying;
        SetInBackground(true);
        EXPECT_THAT(OpenWindowNames(), IsEmpty());
        SetInBackground(false);
        EXPECT_EQ(Windows().IsActive(WindowIds::pause_window), !buying);
    }
}

TEST_F(WindowManagerTest, AOneButtonWindowHasNoWayOutThatLosesItsReward) {
    OneButton().SetUIByCoinGet(1, Record('y'));
    Settle();
    // There is no close button, and the back key runs the same action as ok, so the reward is
    // granted either way.
    EXPECT_THAT(PressableButtons(), ElementsAre("ok"));
}

}  // namespace
}  // namespace game
